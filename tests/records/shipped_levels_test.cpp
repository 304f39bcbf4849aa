/*
 * Checks the shipped definitions for levels that a player could not finish. The level fixture runs
 * each of its tests once per level and looks things up in the tables that its base class provides.
 * Shared helpers judge upgrade tables, tiers and quests, with Reach working out how far a quest's
 * subject can be upgraded on a given level. The tests then go through equipment, islands, the
 * starting state, reputation, daily tasks and announcements, and a final test looks at the
 * triggers of all levels together.
 */
#include "core/serialization/visit_kind.h"
#include "records/shipped_tables.h"

#include <set>
#include <typeindex>

namespace Testing {
namespace {

using namespace Definitions;

// Sets how many times the level tests run and how far daily tasks are followed, so a new level
// needs a change here.
constexpr int LevelCount = 3;
constexpr int FirstLevelWithTakeaways = 2;

class ShippedLevel : public ShippedTables, public testing::WithParamInterface<int> {
protected:
    // The result points into the level's own table and is null if the level does not have the
    // island. Callers use the null as a plain no.
    static const ProductionPointOnLevelDef* PointOn(const GlobalLevelDef& level, const std::string& pointId) {
        const auto& points = level.ProductionPoints.LevelProductionPoints;
        const auto point = std::ranges::find(points, pointId, &ProductionPointOnLevelDef::ProductionPointId);
        return point != points.end() ? &*point : nullptr;
    }

    static const FridgeSlotDef* SlotOn(const GlobalLevelDef& level, const std::string& resourceId) {
        const auto& slots = level.Restaurant.Fridges.FridgeSlots;
        const auto slot = std::ranges::find(slots, resourceId, &FridgeSlotDef::IngredientResourceId);
        return slot != slots.end() ? &*slot : nullptr;
    }

    static const TransportHubDef& FleetOn(const GlobalLevelDef& level, TransportType type) {
        // Any type other than Ship gets the trucks.
        return type == TransportType::Ship ? level.Transport.ShipsHub : level.Transport.TrucksHub;
    }

    /// Level 1 exists, every later one has a price, and the given members rise from above 0.
    template <class Entry, class Price, class... Members>
    static void ExpectLevelTable(const std::vector<Entry>& table, Price price, Members... members) {
        // Rows 0 and 1 are read next. A failed ASSERT leaves this helper but not the test that
        // called it.
        ASSERT_GE(table.size(), 2u);
        // Row 0 stands for something not bought yet, so its members are 0. With no members given
        // the condition is simply true.
        EXPECT_TRUE(((table[0].*members == 0 && table[1].*members > 0) && ...));
        // Starts at 2 because the price in row 1 is not checked. Members may stay level but not
        // fall: 0, 2, 2, 3 passes and 0, 2, 1 does not.
        for (std::size_t level = 2; level < table.size(); ++level) {
            EXPECT_GT(table[level].*price, 0) << level;
            EXPECT_TRUE(((table[level].*members >= table[level - 1].*members) && ...)) << level;
            // Compiled just for entries that have a capacity, so tables without one can use the
            // same helper.
            if constexpr (requires { table[level].Capacity; }) {
                EXPECT_TRUE(IsWholeAndPositive(table[level].Capacity) && IsWholeAndPositive(table[1].Capacity))
                    << level;
            }
        }
    }

    static void ExpectStepped(const std::vector<CapMultiplierDef>& tiers) {
        ASSERT_FALSE(tiers.empty());
        for (int previous = 0; const CapMultiplierDef& tier : tiers) {
            // Caps must rise strictly, and a cap of 0 is accepted in the last tier alone. So 10,
            // 25, 0 passes, while 10, 10 and 0, 10 fail.
            EXPECT_TRUE(tier.LevelCap > previous || (tier.LevelCap == 0 && &tier == &tiers.back()));
            EXPECT_PRED1(IsWholeAndPositive, tier.Multiplier);
            previous = tier.LevelCap;
        }
    }

    /// The highest level that the trigger's subject can reach there; 0 if the level lacks it, nothing if the trigger
    /// does not ask for a level.
    std::optional<std::size_t> Reach(const QuestTriggerBaseDef& trigger, int levelIndex) const {
        using Result = std::optional<std::size_t>;
        const GlobalLevelDef& level = Level(levelIndex);
        const auto& cooks = level.Restaurant.Cooks.Cooks;
        const auto& carriers = level.Restaurant.Carriers.Carriers;
        // An empty result tells ExpectAchievable that there is no level to compare with. A 0 makes
        // it fail, because no target of 2 or more fits under it.
        const auto needs = [](bool present) { return present ? Result() : 0; };
        const auto topOf = [](const auto& crew, std::size_t index) {
            // Row 0 is not a level to reach, so a table of 4 rows has 3 as its top. An index
            // beyond the crew gives 0.
            return Result(index < crew.size() ? crew[index].Levels.size() - 1 : 0);
        };
        // A trigger goes to the function for its own kind. Kinds without one fall to the last
        // function, which takes the base type and asks for nothing, so a new kind of trigger
        // passes unchecked until it gets an entry here.
        const Core::Overloaded reach{
            [&](const UnlockCookQuestTriggerDef& t) { return needs(t.CookIndex < std::ssize(cooks)); },
            [&](const UnlockCarrierQuestTriggerDef& t) { return needs(t.CarrierIndex < std::ssize(carriers)); },
            [&](const UnlockTransportQuestTriggerDef& t) {
                return needs(t.TransportIndex < std::ssize(FleetOn(level, t.TransportType).Transports));
            },
            [&](const UnlockProductionPointQuestTriggerDef& t) { return needs(PointOn(level, t.ProductionPointId)); },
            [&](const UnlockRecipeQuestTriggerDef& t) {
                // A recipe that requires level 2 counts as absent on level 1 and as present from
                // level 2 on.
                return needs(_main.Recipes.Recipes.at(t.RecipeId).RequiredGlobalLevel <= levelIndex);
            },
            [&](const MineIngredientResourceQuestTriggerDef& t) {
                return needs(SlotOn(level, t.IngredientResourceId));
            },
            [&](const CurrencyQuestTriggerDef& t) {
                return needs(_defs->Currencies.Currencies.contains(t.CurrencyId));
            },
            [&](const CompleteTakeawayOrdersQuestTriggerDef&) { return needs(levelIndex >= FirstLevelWithTakeaways); },
            [&](const UpgradeCookQuestTriggerDef& t) { return topOf(cooks, t.CookIndex); },
            [&](const UpgradeCarrierQuestTriggerDef& t) { return topOf(carriers, t.CarrierIndex); },
            [&](const UpgradeTransportQuestTriggerDef& t) {
                return topOf(FleetOn(level, t.TransportType).Transports, t.TransportIndex);
            },
            [&](const UpgradeFridgeSlotQuestTriggerDef& t) {
                const FridgeSlotDef* slot = SlotOn(level, t.FridgeSlotIngredientResourceId);
                return Result(slot ? slot->UpgradeLevels.size() - 1 : 0);
            },
            [&](const UpgradeManagerToLevelQuestTriggerDef& t) {
                // All managers share one top level, so it is enough that the manager exists.
                return Result(_main.Managers.Managers.contains(t.ManagerId) ? _main.Managers.ManagerUpgradesMaxLevel
                                                                            : 0);
            },
            [&](const UpgradeProductionPointAnyStatQuestTriggerDef& t) {
                // Any stat will do here, so there is no single top level to compare with, and just
                // the island has to exist.
                return needs(t.AnyProductionPoint || PointOn(level, t.ProductionPointId));
            },
            [&](const UpgradeProductionPointStatQuestTriggerDef& t) {
                // If any island will do, the first one in the table stands for them all.
                const auto* point = t.AnyProductionPoint ? &level.ProductionPoints.LevelProductionPoints.at(0)
                                                         : PointOn(level, t.ProductionPointId);
                return Result(point ? TopOf(*point, t.Stat) : 0);
            },
            [](const QuestTriggerBaseDef&) { return Result(); },
        };
        return Core::VisitKind(trigger, reach);
    }

    static std::size_t TopOf(const ProductionPointOnLevelDef& point, ProductionPointStat stat) {
        if (stat == ProductionPointStat::ProductionCycleDuration) {
            // The cycle has a table whose row 0 is no level, hence the subtraction. The other two
            // stats store their top level as a number.
            return point.ProductionCycleUpgrade.size() - 1;
        }
        return stat == ProductionPointStat::ProductionCount ? point.ProductionCountMaxLevel : point.StorageMaxLevel;
    }

    void ExpectAchievable(const IQuestDef& quest, int levelIndex) const {
        // The trigger is followed right below, so a missing one has to end the check here.
        ASSERT_TRUE(quest.Trigger);
        if (const auto reach = Reach(*quest.Trigger, levelIndex)) {
            const double target = quest.Trigger->TargetValue;
            const QuestTriggerBaseDef& trigger = *quest.Trigger;
            // Upgrading starts from level 1, so a target below 2 would be met without doing
            // anything. With a reach of 5, targets 2 to 5 pass and 6 fails.
            EXPECT_TRUE(target >= 2 && target <= static_cast<double>(*reach))
                << Engine::ShortName(typeid(trigger)) << " asks for " << target << " on level " << levelIndex;
        }
    }

    static bool NeedsIncome(const IQuestDef& quest, const std::vector<std::shared_ptr<IRewardDef>>& prizes) {
        // True if the target is measured in income or a prize is paid in minutes of income.
        // Neither makes sense while nothing is being earned.
        return As<SoftByIncomeAmountQuestTriggerDef>(quest.Trigger) ||
               std::ranges::any_of(prizes, As<IncomeMinutesRewardDef, IRewardDef>);
    }

    // Set anew for each test from its parameter. The ladder is taken from the level, so it has to
    // be declared after it.
    const GlobalLevelDef& _level = Level(GetParam());
    const std::vector<ReputationLevelDef>& _ladder = _level.ReputationLevels.ReputationLevels;
};

// The end of the range is not included, so this gives levels 1, 2 and 3.
INSTANTIATE_TEST_SUITE_P(Each, ShippedLevel, testing::Range(1, LevelCount + 1));

TEST_P(ShippedLevel, CrewsFleetsAndFridgesHaveSoundLevelTables) {
    const RestaurantOnLevelDef& restaurant = _level.Restaurant;
    EXPECT_TRUE(restaurant.CookMoveSpeed > 0 && restaurant.VisitorMoveSpeed > 0 &&
                _level.LevelMap.CarrierPathLength > 0);
    EXPECT_GT(restaurant.Visitors.OrderBonusWaitTimeMultiplier, 1);
    // A crew may not outnumber its prefabs.
    EXPECT_LE(restaurant.Cooks.Cooks.size(), _main.Cooks.CooksPrefabs.size());
    EXPECT_LE(restaurant.Carriers.Carriers.size(), _main.Carriers.CarriersPrefabs.size());
    for (const CookOnLevelDef& cook : restaurant.Cooks.Cooks) {
        ExpectLevelTable(cook.Levels, &CookLevelDef::UpgradePrice, &CookLevelDef::DishPriceMultiplier);
    }
    for (const CarrierOnLevelDef& carrier : restaurant.Carriers.Carriers) {
        ExpectLevelTable(carrier.Levels, &CarrierLevelDef::UpgradePrice, &CarrierLevelDef::MoveSpeed,
                         &CarrierLevelDef::Capacity);
    }
    for (const FridgeSlotDef& slot : restaurant.Fridges.FridgeSlots) {
        ExpectLevelTable(slot.UpgradeLevels, &FridgeSlotLevelDef::UpgradePrice, &FridgeSlotLevelDef::Capacity);
    }
    for (const TransportType type : {TransportType::Ship, TransportType::Truck}) {
        const TransportHubDef& fleet = FleetOn(_level, type);
        // FleetOn chooses by member and not by this field, so the two have to agree.
        EXPECT_TRUE(fleet.TransportType == type && IsPrefab(fleet.Prefab));
        for (const TransportDef& vehicle : fleet.Transports) {
            ExpectLevelTable(vehicle.Levels, &TransportLevelDef::UpgradePrice, &TransportLevelDef::Speed,
                             &TransportLevelDef::Capacity);
        }
    }
}

TEST_P(ShippedLevel, EveryIslandHasSoundTiersAFridgeSlotARouteAndAFleet) {
    const auto& points = _level.ProductionPoints.LevelProductionPoints;
    // Taken with the slot check in the loop, this leaves no slot unused as long as no two islands
    // make the same resource.
    EXPECT_EQ(points.size(), _level.Restaurant.Fridges.FridgeSlots.size());
    std::vector<std::string> earlier;
    std::set<TransportType> served;
    for (const ProductionPointOnLevelDef& point : points) {
        SCOPED_TRACE(point.ProductionPointId);
        const ProductionPointDef& def = _main.ProductionPoints.ProductionPoints.at(point.ProductionPointId);
        served.insert(def.TransportType);
        EXPECT_TRUE(SlotOn(_level, def.ProductionResourceId));
        EXPECT_THAT(_level.LevelMap.ProductionPointPathsLenght,
                    testing::Contains(testing::FieldsAre(point.ProductionPointId, testing::Gt(0), testing::Gt(0))));
        // An island may depend just on islands listed before it, which rules out waiting for
        // itself or in a circle. The third may need the first two, for example. That is why the
        // island is added to the list after this check.
        EXPECT_THAT(point.ProductionPointsToUnlock, testing::IsSubsetOf(earlier));
        earlier.push_back(point.ProductionPointId);

        std::ranges::for_each(std::array{point.ProductionCountUpgradeMultiplier, point.ProductionCountPriceMultiplier,
                                         point.StorageCapacityUpgradeMultiplier, point.StorageCapacityPriceMultiplier},
                              ExpectStepped);
        // The workers are counted per tier of the production count, so both tables need the same
        // length.
        EXPECT_EQ(point.LevelWorkersMultiplier.size(), point.ProductionCountUpgradeMultiplier.size());
        // Storage upgrades and their prices have to change tier at the same levels.
        EXPECT_TRUE(std::ranges::equal(point.StorageCapacityUpgradeMultiplier, point.StorageCapacityPriceMultiplier, {},
                                       &CapMultiplierDef::LevelCap, &CapMultiplierDef::LevelCap));
        EXPECT_TRUE(IsWholeAndPositive(point.BaseProductionCount) && IsWholeAndPositive(point.BaseStorageCapacity));
        // The durations are not passed along, because the helper would demand that they rise. They
        // are checked below, from row 1 on.
        ExpectLevelTable(point.ProductionCycleUpgrade, &ProductionCycleUpgradeDef::ProductionCycleUpgradeCost);
        for (std::size_t level = 1; level < point.ProductionCycleUpgrade.size(); ++level) {
            EXPECT_GT(point.ProductionCycleUpgrade[level].ProductionCycleDuration, 0);
        }
    }
    for (const TransportType type : {TransportType::Ship, TransportType::Truck}) {
        // Holds in both directions: a type that some island uses needs vehicles, and a fleet that
        // no island uses must be empty.
        EXPECT_EQ(served.contains(type), !FleetOn(_level, type).Transports.empty());
    }
}

TEST_P(ShippedLevel, StartsWithAWholeChainOrTheMoneyForOne) {
    const std::string salmon = HardTutorialConstants::ProductionPointIdSalmon;
    const TransportHubDef& ships = _level.Transport.ShipsHub;
    const CooksOnLevelDef& cooks = _level.Restaurant.Cooks;
    const auto& freePoints = _level.ProductionPoints.UnlockedByDefaultProductionPoints;
    EXPECT_GE(_level.Restaurant.Carriers.InitialCarriersCount, 1);
    // A level may do without trucks, but if it has them, one must be there from the start.
    EXPECT_TRUE(_level.Transport.TrucksHub.Transports.empty() || _level.Transport.TrucksHub.InitialCount >= 1);
    for (const IngredientResourcePriceDef& stock : _level.InitialValues.IngredientResourcesInFridges) {
        EXPECT_TRUE(SlotOn(_level, stock.IngredientResourceId));
    }
    if (GetParam() > 1) {
        // Later levels start with a cook, a ship and the salmon island already in place, so
        // something can be earned at once.
        EXPECT_TRUE(cooks.InitialCooksCount >= 1 && ships.InitialCount >= 1 && Lists(freePoints, salmon));
        return;
    }
    // Level 1 starts with none of these, as the player buys them.
    EXPECT_TRUE(cooks.InitialCooksCount == 0 && ships.InitialCount == 0 && freePoints.empty());
    // The starting money has to cover the first cook, the salmon island and the first ship
    // together. At prices of 100, 50 and 50 it would have to be at least 200.
    const double tutorialPurchases =
        cooks.Cooks.at(0).UnlockPrice + PointOn(_level, salmon)->UnlockPrice + ships.Transports.at(0).UnlockPrice;
    EXPECT_THAT(_level.InitialValues.Currencies,
                testing::Contains(testing::FieldsAre(Currencies::Soft, testing::Ge(tutorialPurchases))));
}

TEST_P(ShippedLevel, EveryReputationLevelHasVisitorsOrdersQuestsAndAPrize) {
    const VisitorsOnLevelDef& visitors = _level.Restaurant.Visitors;
    const TakeawayOrdersOnLevelDef& takeaways = _level.TakeawayOrders;
    EXPECT_GT(_ladder.size(), 8u);
    EXPECT_TRUE(HasWeight(takeaways.OrdersPatterns));
    for (const TakeawayOrdersPattern& pattern : takeaways.OrdersPatterns) {
        EXPECT_GE(pattern.OrderTypes.size(), 3u);
    }
    // Entry 0 of the ladder is left out. The lookups by rank throw if a table ends before the
    // ladder does.
    for (int rank = 1; rank < std::ssize(_ladder); ++rank) {
        SCOPED_TRACE(fmt::format("reputation level {}", rank));
        EXPECT_GT(visitors.QueueCapacityByReputationLevel.at(rank), 0);
        EXPECT_GT(visitors.VisitorsPerMinuteByReputationLevel.at(rank), 0);
        const auto& boxes = takeaways.OrderGenerationParameters.at(rank).LootBoxes;
        EXPECT_TRUE(!boxes.empty() &&
                    std::ranges::all_of(boxes, [&](auto& id) { return _main.LootBoxes.LootBoxes.contains(id); }));
        EXPECT_FALSE(_ladder[rank].ReputationLevelQuests.empty());
        for (const ReputationLevelQuestDef& quest : _ladder[rank].ReputationLevelQuests) {
            ExpectAchievable(quest, GetParam());
            ExpectSound(quest.Reward);
            // A quest that holds back others must not wait for them, and a purchase never does.
            EXPECT_TRUE(quest.Priority == 0 || As<UnlockQuestTriggerBaseDef>(quest.Trigger));
            // At the very first rank of level 1 nothing may depend on income, since the level
            // starts without a working chain.
            EXPECT_FALSE(GetParam() == 1 && rank == 1 && NeedsIncome(quest, {quest.Reward}));
        }
        // Just the last rank may go without a prize. In a ladder of 10 entries that is rank 9.
        EXPECT_TRUE(!_ladder[rank].Rewards.empty() || rank + 1 == std::ssize(_ladder));
        std::ranges::for_each(_ladder[rank].Rewards, [this](const auto& reward) { ExpectSound(reward); });
    }
}

TEST_P(ShippedLevel, DailyTasksCanBeFinishedHereAndOnEveryLaterLevel) {
    const DailyTasksDef& daily = _level.DailyTasks;
    EXPECT_EQ(daily.DailyTaskRewards.size(), Level(1).DailyTasks.DailyTaskRewards.size());
    std::ranges::for_each(daily.DailyTaskRewards, [this](const auto& reward) { ExpectSound(reward); });
    for (const DailyTaskQuestDef& task : daily.DailyTasks) {
        // A task is tried on its own level and on all later ones, so a task of level 1 must also
        // suit the islands and crews of levels 2 and 3.
        for (int later = GetParam(); later <= LevelCount; ++later) {
            ExpectAchievable(task, later);
        }
        std::ranges::for_each(task.Rewards, [this](const auto& reward) { ExpectSound(reward); });
        // Stricter than for the quests: on level 1 no daily task may depend on income, at whatever
        // rank.
        EXPECT_FALSE(GetParam() == 1 && NeedsIncome(task, task.Rewards));
    }
}

TEST_P(ShippedLevel, IsAnnouncedWithThingsThatExistAndABoxThatSurvivesTheMove) {
    EXPECT_TRUE(Lists(Generated::ResourceMap::ScenesPack, _level.SceneName) && IsSprite(_level.MultiplierIconSprite));
    EXPECT_EQ(_level.IncomeMultiplier, GetParam());
    for (const auto& features : {_level.NewFeatures, _level.NewFeaturesOnMap}) {
        for (const auto& feature : features) {
            // Each cast gives null for features of another kind, so each check applies to its own
            // kind and lets the rest pass.
            const auto* manager = As<NewManagerGlobalLevelFeatureDef>(feature);
            const auto* resource = As<NewResourceGlobalLevelFeatureDef>(feature);
            EXPECT_TRUE(!manager || _main.Managers.Managers.contains(manager->ManagerId));
            EXPECT_TRUE(!resource || SlotOn(_level, resource->IngredientResourceId));
        }
    }
    // Level 1 is not reached by a move, so its box is not looked at. Elsewhere the box may hold
    // neither soft money nor minutes of income, which are taken as not outlasting the move.
    if (GetParam() > 1) {
        for (const auto& reward : ContentsOf(_main.LootBoxes.LootBoxes.at(_level.LootBoxReward.LootBoxId))) {
            const auto* money = As<CurrencyRewardDef>(reward);
            EXPECT_FALSE(As<IncomeMinutesRewardDef>(reward) || (money && money->Reward.CurrencyId == Currencies::Soft));
        }
    }
}

// Uses the plain base fixture, so it runs once for all levels and not once per level.
TEST_F(ShippedTables, TheQuestsUseEveryKindOfTrigger) {
    std::set<std::type_index> kinds;
    // On a reference to the base, typeid gives the actual kind, which the set then counts once
    // however often it occurs.
    const auto note = [&](const QuestTriggerBaseDef& trigger) { kinds.insert(typeid(trigger)); };
    for (const auto& [id, level] : _main.GlobalLevels.GlobalLevels) {
        for (const ReputationLevelDef& rank : level.ReputationLevels.ReputationLevels) {
            std::ranges::for_each(rank.ReputationLevelQuests, [&](const IQuestDef& quest) { note(*quest.Trigger); });
        }
        std::ranges::for_each(level.DailyTasks.DailyTasks, [&](const IQuestDef& task) { note(*task.Trigger); });
    }
    EXPECT_EQ(kinds.size(), 19u);
}

} // namespace
} // namespace Testing
