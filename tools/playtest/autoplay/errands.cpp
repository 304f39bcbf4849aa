/*
 * Carries out the player's chores that cost no coins, and tells which quests are still open.
 * RunAnErrand tries the chores in a fixed order and stops at the first that succeeds, so one call
 * does one thing. The open quests steer two of the chores: which manager is trained, and whether
 * the wait for takeaway orders is cut short. Managers are looked up anew in each function, because
 * those of a level do not outlive it.
 */
#include "playtest/autoplay/errands.h"

#include "definitions/constants_defs.h"
#include "definitions/definitions_holder.h"
#include "logic/daily_tasks/daily_tasks_logic_manager.h"
#include "logic/global_levels/global_level_logic_manager.h"
#include "logic/managers/managers_logic_manager.h"
#include "logic/reputation/reputation_level_logic_manager.h"
#include "logic/takeaway/takeaway_orders_logic_manager.h"
#include "playtest/autoplay/game_logic.h"
#include "services/context/main_game_part_context.h"
#include "view/loot_boxes/loot_boxes_view_controller.h"

namespace Playtest {

using namespace Definitions;
using namespace Game::FeaturesLogic;

namespace {

constexpr int FirstLevelWithTakeawayOrders = 2;

bool ClaimFrom(QuestsLogic& quests) {
    // A copy, because a claim starts the next quests.
    const QuestsLogic::Processors running = quests.QuestProcessors();
    // any_of stops at the first quest that lets itself be collected, so at most one is claimed in
    // a call.
    return std::ranges::any_of(running, [&](const auto& quest) { return quests.TryCollectQuest(quest->Id()); });
}

bool ClaimDailyChest() {
    auto& dailyTasks = The<DailyTasksLogicManager>();
    const auto& chests = The<GlobalLevelLogicManager>().CurrentLevelDef().DailyTasks.DailyTaskRewards;
    // The index in the level's list of rewards is what identifies a chest. Collecting fails for
    // those that are not due, and the loop goes on to the next.
    for (int index = 0; index < std::ssize(chests); ++index) {
        if (dailyTasks.TryCollectDailyReward(index)) {
            return true;
        }
    }
    return false;
}

bool ClimbARank() {
    auto& reputation = The<ReputationLevelLogicManager>();
    // Read before the climb, since afterwards the answer would be about the rank that follows.
    const bool canClimb = reputation.CanUpgradeReputationLevel();
    reputation.UpgradeReputationLevel();
    return canClimb;
}

bool TrainAManager() {
    auto& managers = The<ManagersLogicManager>();
    const auto train = [&](const std::string& id) {
        // The same call hires and upgrades, and only the placement passed along tells the two
        // apart.
        const bool isHired = managers.CheckIfManagerIsUnlocked(id);
        return managers.TryUpgradeManager(id, isHired ? PlacementConstants::ManagerUpgrade
                                                      : PlacementConstants::ManagerUnlock);
    };
    // While a quest names a manager, the others get nothing.
    if (const auto* goal = FindOpenGoal<UpgradeManagerToLevelQuestTriggerDef>()) {
        // When this manager cannot be trained yet the chore fails, rather than spend on another
        // what the quest needs.
        return train(goal->ManagerId);
    }
    const auto& all = The<AppSystems::MainGamePartContext>().MainDefs().Managers.Managers;
    // Tries the managers in the order of the definitions and stops at the first who can be hired
    // or upgraded.
    return std::ranges::any_of(all, [&](const auto& manager) { return train(manager.first); });
}

bool SeeToTakeaways() {
    if (The<GlobalLevelLogicManager>().GlobalLevelIndex() < FirstLevelWithTakeawayOrders) {
        return false;
    }
    auto& takeaways = The<TakeawayOrdersLogicManager>();
    // One step of an order's course for each call: a generated order is started now, and its
    // reward is collected on a later turn once the state is Finished. An order under way needs
    // nothing.
    switch (takeaways.State()) {
    case TakeawayOrdersState::Generated:
        takeaways.SelectAndStartOrder(takeaways.GetBestOrderIndex());
        return true;
    case TakeawayOrdersState::Finished:
        takeaways.CollectRewardForActiveOrder(false);
        return true;
    case TakeawayOrdersState::OnCooldown:
        // The goal is tested first, so the timer is skipped only while a quest asks for takeaway
        // orders.
        return FindOpenGoal<CompleteTakeawayOrdersQuestTriggerDef>() != nullptr && takeaways.TrySkipTimer(false);
    default:
        return false;
    }
}

} // namespace

bool RunAnErrand() {
    // Quest prizes and the rank come before the managers, so training sees the quests as they are
    // after the claims.
    const bool done = ClaimFrom(The<ReputationLevelLogicManager>().Quests()) || ClimbARank() ||
                      ClaimFrom(The<DailyTasksLogicManager>().Quests()) || ClaimDailyChest() || TrainAManager() ||
                      SeeToTakeaways();
    if (done) {
        // Only after an errand has succeeded. The player taps through the dialog on later turns.
        The<Game::FeaturesView::LootBoxesViewController>().OpenDelayed();
    }
    return done;
}

std::vector<const QuestTriggerBaseDef*> OpenGoals() {
    std::vector<const QuestTriggerBaseDef*> goals;
    for (const auto& quest : The<ReputationLevelLogicManager>().Quests().QuestProcessors()) {
        // A completed quest that has not been claimed yet is left out, since nothing more need be
        // done for it. The pointers refer to definitions owned elsewhere, so ask again each turn
        // instead of keeping them.
        if (!quest->IsCompleted()) {
            goals.push_back(&quest->QuestTriggerBaseDef());
        }
    }
    return goals;
}

} // namespace Playtest
