/*
 * Raises a quest's value by one, or by a mined amount, on game events that come after the quest
 * starts. The constructors subscribe, and the default progress set afterwards puts the value at 0,
 * so a resumed quest goes on from its record instead. Entering the game is the exception: it
 * listens to nothing and gets its value at the start.
 */
#pragma once

#include "logic/managers/managers_logic_manager.h"
#include "logic/production/production_points_logic_manager.h"
#include "logic/quests/quest_logic_processor.h"
#include "logic/restaurant/restaurant_logic_manager.h"
#include "logic/takeaway/takeaway_orders_logic_manager.h"

// The quests that count what happens after their start.
namespace Game::FeaturesLogic {

class EnterGameQuestLogicProcessor final : public QuestLogicProcessorBase<Definitions::EnterGameQuestTriggerDef> {
public:
    using QuestLogicProcessorBase::QuestLogicProcessorBase;

    // With a target of 1 the quest completes inside this call, while its set is still being
    // started.
    void InitializeDefaultProgress() override { SetValue(1); }
};

class ServeClientsQuestLogicProcessor final : public QuestLogicProcessorBase<Definitions::ServeClientsQuestTriggerDef> {
public:
    explicit ServeClientsQuestLogicProcessor(const Quest& quest) : QuestLogicProcessorBase(quest) {
        // One for each paid bill, whatever its amount, as the event's arguments are not used.
        Listen(Resolve<RestaurantLogicManager>().Orders().OnOrderBillPaid, [this] { AddValue(1); });
    }
};

class CompleteTakeawayOrdersQuestLogicProcessor final
    : public QuestLogicProcessorBase<Definitions::CompleteTakeawayOrdersQuestTriggerDef> {
public:
    explicit CompleteTakeawayOrdersQuestLogicProcessor(const Quest& quest) : QuestLogicProcessorBase(quest) {
        Listen(Resolve<TakeawayOrdersLogicManager>().OnOrderRewardTaken, [this] { AddValue(1); });
    }
};

/// Hiring is not an upgrade.
class UpgradeManagersQuestLogicProcessor final
    : public QuestLogicProcessorBase<Definitions::UpgradeManagersQuestTriggerDef> {
public:
    explicit UpgradeManagersQuestLogicProcessor(const Quest& quest) : QuestLogicProcessorBase(quest) {
        Listen(Resolve<ManagersLogicManager>().OnManagerUpgraded, [this] { AddValue(1); });
    }
};

class MineIngredientResourceQuestLogicProcessor final
    : public QuestLogicProcessorBase<Definitions::MineIngredientResourceQuestTriggerDef> {
public:
    explicit MineIngredientResourceQuestLogicProcessor(const Quest& quest) : QuestLogicProcessorBase(quest) {
        Listen(Resolve<ProductionPointsLogicManager>().OnIngredientResourceMined,
               [this](const std::string& /*pointId*/, const std::string& resourceId, double amount) {
                   // The event comes for other resources too. Mined amounts of 2.5 and 1.5 add 4
                   // to the value, not 2.
                   if (resourceId == QuestTriggerDef().IngredientResourceId) {
                       AddValue(amount);
                   }
               });
    }
};

} // namespace Game::FeaturesLogic
