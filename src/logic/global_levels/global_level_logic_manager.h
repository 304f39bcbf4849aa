#pragma once

#include "core/events/game_event.h"
#include "services/game_state/logic_managers.h"

#include <memory>
#include <string>

namespace AppSystems {
class MainGamePartContext;
class SaveTriggerManager;
} // namespace AppSystems
namespace Definitions {
struct GlobalLevelDef;
}
namespace Game::FeaturesData {
struct MainGamePartLevelData;
}

namespace Game::FeaturesLogic {

class CurrenciesLogicManager;
class RewardsLogicManager;

/// Knows which map is being played and sells the next one. An index is a position in the level order, from 1.
class GlobalLevelLogicManager final : public AppSystems::IGameLogicManager {
public:
    void Init() override;
    void Uninit() override {}
    /// Takes the level that the saved index names.
    void UpdateGlobalLevel();

    int GlobalLevelIndex() const;
    const std::string& GlobalLevelId() const { return _globalLevelId; }
    /// These two move on with a purchase, while the old level runs until its reload: level logic keeps its own.
    const Definitions::GlobalLevelDef& CurrentLevelDef() const { return *_currentLevelDef; }
    const std::shared_ptr<FeaturesData::MainGamePartLevelData>& CurrentLevelData() const;
    float GlobalLevelIncomeMultiplier() const;

    int GetMaxLevelIndex() const;
    int GetNextOrMaxLevelIndex() const;
    bool IsMaxLevel() const;
    const Definitions::GlobalLevelDef& GetGlobalLevelDefByIndex(int index) const;
    const std::string& GetGlobalLevelIdByIndex(int index) const;

    double GetGlobalLevelUpgradePrice() const;
    bool CanUnlockNewGlobalLevel() const;
    /// Pays, drops the old level's progress and grants the new level's box. The caller then reloads the level.
    bool TryUpgradeGlobalLevel();
    /// Starts that level afresh, with no price, event or reward. False for an index that names no playable level.
    bool CheatSetGlobalLevel(int index);

    Core::GameEvent<> OnGlobalLevelChanged;

private:
    void StartLevel(int index);

    AppSystems::MainGamePartContext* _context = nullptr;
    AppSystems::SaveTriggerManager* _saves = nullptr;
    CurrenciesLogicManager* _currencies = nullptr;
    RewardsLogicManager* _rewards = nullptr;
    const Definitions::GlobalLevelDef* _currentLevelDef = nullptr;
    std::string _globalLevelId;
};

} // namespace Game::FeaturesLogic
