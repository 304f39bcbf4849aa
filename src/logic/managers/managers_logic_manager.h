#pragma once

#include "core/events/game_event.h"
#include "services/game_state/logic_managers.h"

#include <string>

namespace AppSystems {
class AnalyticsEventManager;
class MainGamePartContext;
class SaveTriggerManager;
} // namespace AppSystems
namespace Game::FeaturesData {
struct ManagerData;
}

namespace Game::FeaturesLogic {

class CurrenciesLogicManager;

struct ManagerUpgradeCost {
    int CardsCost = 0;
    double CurrencyCost = 0;
};

/// The managers' cards and levels, which outlast the global levels. Level 0 is a manager who is not hired, and hiring
/// is the first upgrade. An unknown id throws.
class ManagersLogicManager final : public AppSystems::ILevelLogicManager {
public:
    void Init() override;
    void PostInit() override {}
    void Uninit() override {}

    const FeaturesData::ManagerData& GetManagerData(const std::string& managerId) const;
    int GetManagerLevel(const std::string& managerId) const;
    int GetManagerCards(const std::string& managerId) const;
    bool CheckIfManagerIsUnlocked(const std::string& managerId) const;
    bool CheckIfManagerIsMaxLevel(const std::string& managerId) const;

    /// Nothing at the maximum level.
    ManagerUpgradeCost GetManagerUpgradeCost(const std::string& managerId) const;
    bool IsEnoughResourcesToUpgradeManager(const std::string& managerId) const;
    bool CheckIfManagerCanBeUnlocked(const std::string& managerId) const;
    /// Can be hired or raised now.
    bool IsManagerReadyToUpgrade(const std::string& managerId) const;
    bool IsAnyManagerReadyToUpgrade() const;

    /// Hires the manager or raises the level, for cards and currency.
    bool TryUpgradeManager(const std::string& managerId, const std::string& placement);
    /// False at the maximum level.
    bool UpgradeManagerNoCharge(const std::string& managerId);
    /// Leaves saving to whoever grants the cards.
    void AddManagerCards(const std::string& managerId, int count, const std::string& placement);

    /// Hiring raises `OnManagerUnlocked` alone.
    Core::GameEvent<const std::string&> OnManagerUnlocked;
    Core::GameEvent<const std::string&> OnManagerUpgraded;
    Core::GameEvent<const std::string&> OnManagerCardsChanged;

private:
    FeaturesData::ManagerData& DataOf(const std::string& managerId) const;
    void UnlockManager(const std::string& managerId);

    AppSystems::MainGamePartContext* _context = nullptr;
    AppSystems::AnalyticsEventManager* _analytics = nullptr;
    AppSystems::SaveTriggerManager* _saves = nullptr;
    CurrenciesLogicManager* _currencies = nullptr;
};

} // namespace Game::FeaturesLogic
