/*
 * Holds the tables for quests: a trigger that says what to count and how much, joined to rewards.
 * Two uses build on the same IQuestDef: reputation levels, where a rung has its own quests and
 * prizes, and daily tasks, which start afresh at a set hour and have chests besides. A trigger is
 * reached through a shared pointer to its base, so its struct type says what is measured and its
 * fields narrow that down, for example to one currency or cook. Unlock triggers sit on a middle
 * base that hides the target from editors.
 */
#pragma once

#include "definitions/rewards_defs.h"

#include <memory>
#include <vector>

namespace Definitions {

enum class QuestTriggerCurrencyType { Own, Earn, Spend };
// Describing the enum makes its enumerator names available at run time; one added above but not
// here would have no name.
BOOST_DESCRIBE_ENUM(QuestTriggerCurrencyType, Own, Earn, Spend)
enum class QuestUpgradeType { UpgradesCount, TargetLevel };
BOOST_DESCRIBE_ENUM(QuestUpgradeType, UpgradesCount, TargetLevel)

/// What a quest counts, and how much of it is needed.
struct QuestTriggerBaseDef : Core::PolymorphicRecord {
    /// For table editors: whether the target is worth offering for editing.
    virtual bool NeedShowTargetValue() const { return true; }

    // The unlock kinds rely on this default, as their target is not offered for editing.
    double TargetValue = 1;
};
BOOST_DESCRIBE_STRUCT(QuestTriggerBaseDef, (), (TargetValue))

/// The triggers that measure 0 or 1, whose target is therefore always 1.
struct UnlockQuestTriggerBaseDef : QuestTriggerBaseDef {
    // Their measure stops at 1, so a target of 2 could never be reached. The field is only hidden:
    // it is still inherited, and described through the base.
    bool NeedShowTargetValue() const override { return false; }
};
BOOST_DESCRIBE_STRUCT(UnlockQuestTriggerBaseDef, (QuestTriggerBaseDef), ())

inline namespace Quests {
inline namespace QuestTriggers {

// No fields of its own: the type alone says what to count, and TargetValue says how many.
struct CompleteTakeawayOrdersQuestTriggerDef : QuestTriggerBaseDef {};
BOOST_DESCRIBE_STRUCT(CompleteTakeawayOrdersQuestTriggerDef, (QuestTriggerBaseDef), ())

struct CurrencyQuestTriggerDef : QuestTriggerBaseDef {
    std::string CurrencyId;
    QuestTriggerCurrencyType Type{};
};
BOOST_DESCRIBE_STRUCT(CurrencyQuestTriggerDef, (QuestTriggerBaseDef), (CurrencyId, Type))

struct EnterGameQuestTriggerDef : QuestTriggerBaseDef {};
BOOST_DESCRIBE_STRUCT(EnterGameQuestTriggerDef, (QuestTriggerBaseDef), ())

struct MineIngredientResourceQuestTriggerDef : QuestTriggerBaseDef {
    std::string IngredientResourceId;
};
BOOST_DESCRIBE_STRUCT(MineIngredientResourceQuestTriggerDef, (QuestTriggerBaseDef), (IngredientResourceId))

struct ServeClientsQuestTriggerDef : QuestTriggerBaseDef {};
BOOST_DESCRIBE_STRUCT(ServeClientsQuestTriggerDef, (QuestTriggerBaseDef), ())

/// Its target is not `TargetValue` but a multiple of the income per minute at the quest's start.
struct SoftByIncomeAmountQuestTriggerDef : QuestTriggerBaseDef {
    // With a multiplier of 2 and an income of 500 a minute when the quest starts, the target is
    // 1000; later growth in income does not move it.
    float IncomePerMinuteMultiplier = 0;
    QuestTriggerCurrencyType Type{};
};
BOOST_DESCRIBE_STRUCT(SoftByIncomeAmountQuestTriggerDef, (QuestTriggerBaseDef), (IncomePerMinuteMultiplier, Type))

struct UnlockCarrierQuestTriggerDef : UnlockQuestTriggerBaseDef {
    int CarrierIndex = 0;
};
BOOST_DESCRIBE_STRUCT(UnlockCarrierQuestTriggerDef, (UnlockQuestTriggerBaseDef), (CarrierIndex))

struct UnlockCookQuestTriggerDef : UnlockQuestTriggerBaseDef {
    int CookIndex = 0;
};
BOOST_DESCRIBE_STRUCT(UnlockCookQuestTriggerDef, (UnlockQuestTriggerBaseDef), (CookIndex))

struct UnlockProductionPointQuestTriggerDef : UnlockQuestTriggerBaseDef {
    std::string ProductionPointId;
};
BOOST_DESCRIBE_STRUCT(UnlockProductionPointQuestTriggerDef, (UnlockQuestTriggerBaseDef), (ProductionPointId))

struct UnlockRecipeQuestTriggerDef : UnlockQuestTriggerBaseDef {
    std::string RecipeId;
};
BOOST_DESCRIBE_STRUCT(UnlockRecipeQuestTriggerDef, (UnlockQuestTriggerBaseDef), (RecipeId))

struct UnlockTransportQuestTriggerDef : UnlockQuestTriggerBaseDef {
    Definitions::TransportType TransportType{};
    // Counts within the fleet picked by TransportType, so the index means nothing without it: each
    // hub has its own Transports list.
    int TransportIndex = 0;
};
BOOST_DESCRIBE_STRUCT(UnlockTransportQuestTriggerDef, (UnlockQuestTriggerBaseDef), (TransportType, TransportIndex))

struct UpgradeCarrierQuestTriggerDef : QuestTriggerBaseDef {
    int CarrierIndex = 0;
};
BOOST_DESCRIBE_STRUCT(UpgradeCarrierQuestTriggerDef, (QuestTriggerBaseDef), (CarrierIndex))

struct UpgradeCookQuestTriggerDef : QuestTriggerBaseDef {
    int CookIndex = 0;
};
BOOST_DESCRIBE_STRUCT(UpgradeCookQuestTriggerDef, (QuestTriggerBaseDef), (CookIndex))

struct UpgradeFridgeSlotQuestTriggerDef : QuestTriggerBaseDef {
    std::string FridgeSlotIngredientResourceId;
};
BOOST_DESCRIBE_STRUCT(UpgradeFridgeSlotQuestTriggerDef, (QuestTriggerBaseDef), (FridgeSlotIngredientResourceId))

struct UpgradeManagersQuestTriggerDef : QuestTriggerBaseDef {};
BOOST_DESCRIBE_STRUCT(UpgradeManagersQuestTriggerDef, (QuestTriggerBaseDef), ())

struct UpgradeManagerToLevelQuestTriggerDef : QuestTriggerBaseDef {
    std::string ManagerId;
};
BOOST_DESCRIBE_STRUCT(UpgradeManagerToLevelQuestTriggerDef, (QuestTriggerBaseDef), (ManagerId))

struct UpgradeProductionPointAnyStatQuestTriggerDef : QuestTriggerBaseDef {
    bool AnyProductionPoint = false;
    std::string ProductionPointId;
};
BOOST_DESCRIBE_STRUCT(UpgradeProductionPointAnyStatQuestTriggerDef, (QuestTriggerBaseDef),
                      (AnyProductionPoint, ProductionPointId))

struct UpgradeProductionPointStatQuestTriggerDef : QuestTriggerBaseDef {
    bool AnyProductionPoint = false;
    std::string ProductionPointId;
    ProductionPointStat Stat{};
    // Decides how TargetValue is read: 3 means three upgrades for UpgradesCount, but reaching
    // level 3 for TargetLevel.
    QuestUpgradeType UpgradeType{};
};
BOOST_DESCRIBE_STRUCT(UpgradeProductionPointStatQuestTriggerDef, (QuestTriggerBaseDef),
                      (AnyProductionPoint, ProductionPointId, Stat, UpgradeType))

struct UpgradeTransportQuestTriggerDef : QuestTriggerBaseDef {
    Definitions::TransportType TransportType{};
    int TransportIndex = 0;
};
BOOST_DESCRIBE_STRUCT(UpgradeTransportQuestTriggerDef, (QuestTriggerBaseDef), (TransportType, TransportIndex))

} // namespace QuestTriggers
} // namespace Quests

// Lists the concrete triggers only; QuestTriggerBaseDef and UnlockQuestTriggerBaseDef are left
// out, being shared bases. A new trigger needs an entry here as well as its own description.
Core::Kinds<CompleteTakeawayOrdersQuestTriggerDef, CurrencyQuestTriggerDef, EnterGameQuestTriggerDef,
            MineIngredientResourceQuestTriggerDef, ServeClientsQuestTriggerDef, SoftByIncomeAmountQuestTriggerDef,
            UnlockCarrierQuestTriggerDef, UnlockCookQuestTriggerDef, UnlockProductionPointQuestTriggerDef,
            UnlockRecipeQuestTriggerDef, UnlockTransportQuestTriggerDef, UpgradeCarrierQuestTriggerDef,
            UpgradeCookQuestTriggerDef, UpgradeFridgeSlotQuestTriggerDef, UpgradeManagersQuestTriggerDef,
            UpgradeManagerToLevelQuestTriggerDef, UpgradeProductionPointAnyStatQuestTriggerDef,
            UpgradeProductionPointStatQuestTriggerDef, UpgradeTransportQuestTriggerDef>
KindsOf(const QuestTriggerBaseDef*);

/// What reputation quests and daily tasks have in common.
struct IQuestDef {
    // There are no virtual functions in this struct, so a quest must be kept and destroyed as its
    // own type, as the vectors below do; the variety lies in the trigger.
    std::shared_ptr<QuestTriggerBaseDef> Trigger;
};
BOOST_DESCRIBE_STRUCT(IQuestDef, (), (Trigger))

struct ReputationLevelQuestDef : IQuestDef {
    /// Of the uncollected quests, up to three of the highest priority are shown.
    int Priority = 0;
    // One reward for a quest, unlike the daily tasks, which take a list.
    std::shared_ptr<IRewardDef> Reward;
};
// The inherited trigger is listed between the others, in the stored order.
BOOST_DESCRIBE_STRUCT(ReputationLevelQuestDef, (), (Priority, Trigger, Reward))

/// One rung of the reputation ladder: the quests that lead to the next, and the prize for getting there.
struct ReputationLevelDef {
    std::vector<ReputationLevelQuestDef> ReputationLevelQuests;
    std::vector<std::shared_ptr<IRewardDef>> Rewards;
};
BOOST_DESCRIBE_STRUCT(ReputationLevelDef, (), (ReputationLevelQuests, Rewards))

struct ReputationLevelsDef {
    std::vector<ReputationLevelDef> ReputationLevels;
};
BOOST_DESCRIBE_STRUCT(ReputationLevelsDef, (), (ReputationLevels))

struct DailyTaskQuestDef : IQuestDef {
    std::vector<std::shared_ptr<IRewardDef>> Rewards;
};
// Here Trigger comes in through the described base, so it must not be listed again beside Rewards.
BOOST_DESCRIBE_STRUCT(DailyTaskQuestDef, (IQuestDef), (Rewards))

struct DailyTasksDef {
    /// The hour (UTC) at which a new day of tasks begins.
    int RefreshTime = 0;
    /// The chests: each day with all tasks collected unlocks the next.
    std::vector<std::shared_ptr<IRewardDef>> DailyTaskRewards;
    // The Rewards of a task are its own, separate from the chests in DailyTaskRewards.
    std::vector<DailyTaskQuestDef> DailyTasks;
};
BOOST_DESCRIBE_STRUCT(DailyTasksDef, (), (RefreshTime, DailyTaskRewards, DailyTasks))

} // namespace Definitions
