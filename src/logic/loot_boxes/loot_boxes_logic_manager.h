#pragma once

#include "core/events/game_event.h"
#include "logic/rewards/reward_info.h"
#include "services/game_state/logic_managers.h"

#include <queue>
#include <vector>

namespace AppSystems {
class MainGamePartContext;
class TimeManager;
} // namespace AppSystems

namespace Game::FeaturesLogic {

class RewardsLogicManager;

/// What one opening gave, in the order in which it was granted.
struct LootBoxOpeningResult {
    std::string LootBoxId;
    std::vector<IRewardInfo> Rewards;
};

/// Opens loot boxes. Their contents are granted at once; the opening dialog only shows them afterwards.
class LootBoxesLogicManager final : public AppSystems::IGameLogicManager {
public:
    void Init() override { InjectDependencies(); }
    void Uninit() override {}
    void InjectDependencies();

    /// Leaves saving to whoever grants the box.
    void OpenLootBox(const std::string& lootBoxId, const std::string& placement);

    /// The openings that have not been shown yet.
    std::queue<LootBoxOpeningResult> LootBoxOpenQueue;
    Core::GameEvent<const LootBoxOpeningResult&> OnLootBoxOpened;

private:
    AppSystems::MainGamePartContext* _context = nullptr;
    AppSystems::TimeManager* _time = nullptr;
    RewardsLogicManager* _rewards = nullptr;
};

} // namespace Game::FeaturesLogic
