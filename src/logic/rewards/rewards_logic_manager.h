#pragma once

#include "logic/rewards/rewards_helper.h"
#include "services/game_state/logic_managers.h"

#include <vector>

namespace Game::FeaturesLogic {

class CurrenciesLogicManager;
class LootBoxesLogicManager;

/// The one place where a prize is granted. It never saves: the caller does, once, after all its grants.
class RewardsLogicManager final : public AppSystems::IGameLogicManager {
public:
    void Init() override { InjectDependencies(); }
    void Uninit() override {}
    void InjectDependencies();

    /// A loot box is opened at once and queued for its dialog.
    void ApplyReward(const RewardsHelper::AnyReward& reward, const std::string& placement);
    /// In order. An empty entry throws, after the entries before it were granted.
    void ApplyRewards(const std::vector<std::shared_ptr<Definitions::IRewardDef>>& rewards,
                      const std::string& placement);
    /// In order, passing over empty entries: for the daily tasks and their chests, which may offer nothing.
    void ApplyPresentRewards(const std::vector<std::shared_ptr<Definitions::IRewardDef>>& rewards,
                             const std::string& placement);

private:
    CurrenciesLogicManager* _currencies = nullptr;
    LootBoxesLogicManager* _lootBoxes = nullptr;
};

} // namespace Game::FeaturesLogic
