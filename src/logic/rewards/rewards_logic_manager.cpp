/*
 * Grants rewards by passing each to the manager that owns its kind: currencies, manager cards or
 * loot boxes. The list methods call `ApplyReward` entry by entry and differ only in how they treat
 * an empty one. The placement goes along unchanged to the owning manager.
 */
#include "logic/rewards/rewards_logic_manager.h"

#include "core/injection/dependency_scope.h"
#include "core/serialization/visit_kind.h"
#include "engine/base/exception.h"
#include "logic/currencies/currencies_logic_manager.h"
#include "logic/loot_boxes/loot_boxes_logic_manager.h"
#include "logic/managers/managers_logic_manager.h"

namespace Game::FeaturesLogic {

using Core::DependencyScope;

void RewardsLogicManager::InjectDependencies() {
    // Has to run before the first grant, since both pointers are null until then.
    DependencyScope::Game().Inject(_currencies, _lootBoxes);
}

// A definition or saved reward passed here is converted as the argument is built, so minutes of
// income are valued at the moment of the grant.
void RewardsLogicManager::ApplyReward(const RewardsHelper::AnyReward& reward, const std::string& placement) {
    std::visit(
        Core::Overloaded{
            [&](const CurrencyRewardInfo& money) { _currencies->Add(money.CurrencyId, money.Amount, placement); },
            [&](const ManagerCardRewardInfo& cards) {
                // Not kept in a field: it goes with its level, and this manager stays.
                auto& managers = DependencyScope::Game().Resolve<ManagersLogicManager>();
                // Resolved only for card rewards, so the other kinds do not need this manager to
                // be bound.
                managers.AddManagerCards(cards.ManagerId, cards.CardsCount, placement);
            },
            [&](const LootBoxRewardInfo& box) { _lootBoxes->OpenLootBox(box.LootBoxId, placement); },
        },
        reward.Info);
}

void RewardsLogicManager::ApplyRewards(const std::vector<std::shared_ptr<Definitions::IRewardDef>>& rewards,
                                       const std::string& placement) {
    for (const auto& reward : rewards) {
        // Tested one by one, not up front, so a throw does not take back what was already granted.
        if (!reward) {
            throw Engine::NotImplementedException("rewardInfo");
        }
        ApplyReward(*reward, placement);
    }
}

// A list that is empty, or holds only empty entries, grants nothing and raises no error.
void RewardsLogicManager::ApplyPresentRewards(const std::vector<std::shared_ptr<Definitions::IRewardDef>>& rewards,
                                              const std::string& placement) {
    for (const auto& reward : rewards) {
        if (reward) {
            ApplyReward(*reward, placement);
        }
    }
}

} // namespace Game::FeaturesLogic
