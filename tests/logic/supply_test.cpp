/*
 * Follows ingredients from the islands that produce them, over ships and trucks, into the
 * warehouse and towards the kitchen, and checks the income estimate drawn from that chain. The
 * first tests work on bare containers, which need no level; the Supply fixture then runs whole
 * levels, and the last test feeds the income model plain numbers. Islands, vehicles and recipes
 * share the level's definitions and profile, so the tests mostly edit these before Level.Start and
 * look the logic up again after a Restart. Amounts move through calls that return whether
 * everything fitted and give the part that moved separately.
 */
#include "logic/income/income_logic_manager.h"
#include "logic/level_test.h"
#include "logic/managers/managers_logic_manager.h"
#include "logic/production/production_points_logic_manager.h"
#include "logic/recipes/recipes_logic_manager.h"
#include "logic/restaurant/restaurant_logic_manager.h"
#include "logic/transport/transports_logic_manager.h"
#include "logic/warehouse/warehouse_logic_manager.h"

namespace {

using namespace Definitions;
using namespace Game::FeaturesData;
using namespace Game::FeaturesLogic;

const std::string Salmon = "ProductionPoint_Salmon";
const std::string Rice = "ProductionPoint_Rice";
const std::string Nori = "ProductionPoint_Nori";

// The stored 12 is cut to the capacity of 10 at construction. Taking 2 leaves 8, adding 5 fits
// only 2, and lowering the capacity cuts 10 to 4 without an event, so the last withdrawal finds 4.
// A false result still means that a part may have moved.
TEST(Containers, FillAndEmptyReportingWhatMoved) {
    IngredientsContainerSingleData data{12};
    IngredientsContainerSingleLogic slot(data, "Rice", 10);
    EXPECT_TRUE(slot.CheckIsFull());
    std::vector<double> changes;
    slot.OnIngredientResourceAdded.Subscribe([&](const auto&, double amount) { changes.push_back(amount); });
    slot.OnIngredientResourceRemoved.Subscribe([&](const auto&, double amount) { changes.push_back(-amount); });

    double moved = 0;
    EXPECT_TRUE(slot.TryWithdraw(2, moved));
    EXPECT_FALSE(slot.TryAdd(5, moved));
    slot.SetCapacity(4);
    EXPECT_FALSE(slot.TryWithdraw(7, moved));
    EXPECT_EQ(changes, (std::vector<double>{-2, 2, -4}));
    EXPECT_EQ(data.Value, 0);
}

// A cargo drops what it held when another resource is loaded: the 4 rice are gone and 3 nori
// remain, not 7 units of anything.
TEST(Containers, CargoHoldsOneResourceAndHandsShareOneCapacity) {
    double moved = 0;
    DynamicIngredientsContainerSingleData cargoData{"Rice", 4};
    DynamicIngredientsContainerSingleLogic cargo(cargoData, 5);
    EXPECT_TRUE(cargo.TryAdd("Nori", 3, moved));
    EXPECT_EQ(cargo.IngredientResourceId(), "Nori");
    EXPECT_EQ(cargo.StoredValue(), 3);

    IngredientsContainerMultiData handsData{{{"Rice", 6}, {"Nori", 0}}};
    IngredientsContainerMultiLogic hands(handsData, false, 8);
    // Capacity 8 is shared and 6 is taken by rice, so only 2 of the 5 nori go in.
    EXPECT_FALSE(hands.TryAdd("Nori", 5, moved));
    // A smaller capacity shrinks every resource in proportion: 6 and 2 halved give 3 and 1. An id
    // that the container wasn't created with is an error, not a zero.
    hands.SetCapacity(4);
    EXPECT_EQ(hands.GetAllIngredients(), (Engine::OrderedMap<std::string, double>{{"Rice", 3}, {"Nori", 1}}));
    EXPECT_THROW(hands.GetValue("Eel"), Engine::ArgumentException);
}

// The negative constant means "no limit" for a slot only. A cargo takes it as an ordinary number
// and has no room until it is given a real capacity.
TEST(Containers, BelowZeroASlotIsUnlimitedButACargoIsNot) {
    double moved = 0;
    IngredientsContainerSingleData slotData{4};
    IngredientsContainerSingleLogic slot(slotData, "Rice", UnlimitedCapacity);
    EXPECT_TRUE(slot.IsInfiniteCapacity());
    EXPECT_TRUE(slot.TryAdd(1e9, moved));
    EXPECT_FALSE(slot.CheckIsFull());

    DynamicIngredientsContainerSingleData cargoData{"Rice", 4};
    DynamicIngredientsContainerSingleLogic cargo(cargoData, UnlimitedCapacity);
    EXPECT_FALSE(cargo.IsInfiniteCapacity());
    EXPECT_EQ(cargo.StoredValue(), UnlimitedCapacity) << "cut to its capacity as it is made";
    EXPECT_FALSE(cargo.TryAdd("Rice", 3, moved));
    EXPECT_EQ(moved, 0);
    cargo.SetCapacity(6);
    // The stored amount starts from below zero, so all of the 7 goes in and the total ends at 6.
    EXPECT_TRUE(cargo.TryAdd("Rice", 7, moved));
    EXPECT_EQ(cargo.StoredValue(), 6);
}

class Supply : public Testing::LevelTest {
protected:
    ProductionPointsLogicManager& Points() { return Get<ProductionPointsLogicManager>(); }
    TransportsLogicManager& Transports() { return Get<TransportsLogicManager>(); }
    WarehouseLogicManager& Warehouse() { return Get<WarehouseLogicManager>(); }
    // A reference into the definitions of level 1, to be changed before Start or before the island
    // is opened.
    ProductionPointOnLevelDef& SalmonDef() { return Level.LevelDef(1).ProductionPoints.LevelProductionPoints.at(0); }

    // Can be called again for an island that is already open: the refused unlock is ignored and
    // its stock stays as it was.
    ProductionPointLogic& Open(const std::string& id) {
        Points().UnlockProductionPointNoCharge(id);
        return Points().GetProductionPointLogic(id);
    }

    // Neither the result nor the added amount is looked at, so anything above the slot's capacity
    // is lost silently.
    void Store(const std::string& resource, double amount) {
        double added = 0;
        Warehouse().TryAddIngredient(resource, amount, added);
    }
};

// At level 1 a cycle yields 3 + 1 = 4. After exactly 2 seconds nothing is out yet, since a cycle
// ends only once its duration has been exceeded. At 5 seconds two cycles are done, giving 8 with 1
// second over. The third would make 12, is cut to 10 and stops the island, so the further half
// second isn't counted and progress stays at 1 / 2.
TEST_F(Supply, AnIslandCompletesWholeCyclesAndRestsWhenFull) {
    SalmonDef().ProductionCycleUpgrade.at(1).ProductionCycleDuration = 2;
    SalmonDef().BaseProductionCount = 3;
    SalmonDef().ProductionCountUpgradeMultiplier = {{0, 1}};
    SalmonDef().BaseStorageCapacity = 10;
    SalmonDef().StorageCapacityUpgradeMultiplier.at(0).Multiplier = 0;
    Level.Start();
    auto& island = Open(Salmon);

    island.UpdateLogic(2);
    EXPECT_EQ(island.GetStoredResourceCount(), 0);
    island.UpdateLogic(3);
    EXPECT_EQ(island.GetStoredResourceCount(), 8);
    island.UpdateLogic(2);
    island.UpdateLogic(0.5f);
    EXPECT_EQ(island.GetStoredResourceCount(), 10);
    EXPECT_TRUE(island.CheckProductionIsStopped());
    EXPECT_EQ(island.GetProductionCycleProgress01(), 0.5f);
}

// At any ordinary cycle length, 1e30 means more finished cycles than an integer type can hold, so
// the stock has to be bounded by the capacity and not by a converted cycle count.
TEST_F(Supply, AnEndlessBacklogInTheProfileOnlyFillsTheIsland) {
    Level.Data().Main.CurrentLevel->ProductionPoints.ProductionPoints[Salmon].AccumulatedTime = 1e30;
    Level.Start();
    Level.Step();
    EXPECT_TRUE(Open(Salmon).CheckProductionIsStopped());
}

// A zero duration would be a divisor when cycles and progress are worked out. It is rejected when
// the island is opened; Start itself still succeeds.
TEST_F(Supply, ACycleThatTakesNoTimeIsRefused) {
    SalmonDef().ProductionCycleUpgrade.at(1).ProductionCycleDuration = 0;
    Level.Start();
    EXPECT_THROW(Open(Salmon), Engine::Exception);
}

TEST_F(Supply, AStatMovesThroughItsTiersUpToItsMaximum) {
    constexpr auto Count = ProductionPointStat::ProductionCount;
    SalmonDef().BaseProductionCount = 1;
    SalmonDef().ProductionCountUpgradeMultiplier = {{2, 2}, {0, 5}};
    SalmonDef().LevelWorkersMultiplier = {{0, 1}, {0, 2.9}};
    SalmonDef().BaseProductionCountUpgradePrice = 100;
    SalmonDef().ProductionCountPriceMultiplier = {{0, 3}};
    SalmonDef().ProductionCountMaxLevel = 4;
    Level.Start();
    auto& island = Open(Salmon);
    Level.SetBalance(99);
    EXPECT_FALSE(island.TryUpgrade(Count));
    Level.SetBalance(1000);

    // The yield, the workers, the end of the bar and its fill.
    using Row = std::tuple<double, int, int, float>;
    std::vector<Row> rows;
    do {
        rows.emplace_back(island.GetProductionCount(), island.GetWorkersCount(), island.GetStatLevelCap(Count),
                          island.GetStatLevelToCap01(Count));
    } while (island.TryUpgrade(Count));
    EXPECT_EQ(rows, (std::vector<Row>{{3, 1, 2, 0.5f}, {5, 1, 2, 1}, {16, 2, 4, 0.5f}, {21, 2, 4, 1}}));
    // Each upgrade already bought adds 3 to the base price of 100. The loop stops at the maximum
    // level, not for lack of money.
    EXPECT_EQ(Level.Balance(), 1000 - 100 - 103 - 106);
}

// The profile names an island that this level doesn't have, and it must not show up as unlocked.
// The large balance rules out money as the reason for any refusal.
TEST_F(Supply, IslandsUnlockOnceInOrderAndOnlyOnTheirLevel) {
    Level.Data().Main.CurrentLevel->ProductionPoints.ProductionPoints["ProductionPoint_Eel"] = {};
    Level.Start();
    Level.SetBalance(1e9);
    EXPECT_TRUE(Points().UnlockedProductionPoints().empty());
    EXPECT_FALSE(Points().UnlockProductionPointNoCharge("ProductionPoint_Shrimp"));

    std::optional<UnlockPreviousProductionPointLockReason> reason;
    EXPECT_FALSE(Points().CheckProductionPointIsAvailableToUnlock(Rice, &reason));
    EXPECT_EQ(reason.value().ProductionPointId, Salmon);
    EXPECT_FALSE(Points().TryUnlockProductionPoint(Rice));

    ASSERT_TRUE(Points().TryUnlockProductionPoint(Salmon));
    Open(Salmon).AddIngredientResources(2);
    const double balance = Level.Balance();
    // A second purchase has to change nothing: neither the stock collected so far nor the balance.
    EXPECT_FALSE(Points().TryUnlockProductionPoint(Salmon));
    EXPECT_EQ(Open(Salmon).GetStoredResourceCount(), 2);
    EXPECT_EQ(Level.Balance(), balance);

    // The free unlock skips the order and leaves Rice locked in between. Next and previous
    // therefore pass over it, and they wrap around at the ends.
    Open(Nori);
    EXPECT_EQ(Points().GetNextProductionPointId(Salmon), Nori);
    EXPECT_EQ(Points().GetNextProductionPointId(Nori), Salmon);
    EXPECT_EQ(Points().GetPreviousProductionPointId(Salmon), Nori);
}

// The warehouse holds no rice, 2 nori and 5 salmon. Rice goes to the truck, the first ship takes
// nori, and the second must settle for salmon because nori is already being fetched. With all
// three on order, another ship gets nothing to do.
TEST_F(Supply, AShipFetchesTheScarcestResourceThatNoOtherIsOnItsWayTo) {
    Level.Start();
    for (const auto& id : {Salmon, Rice, Nori}) {
        Open(id).AddIngredientResources(3);
    }
    Store("Salmon", 5);
    Store("Nori", 2);
    Transports().UnlockTransportNoCharge(TransportType::Ship, 0);
    Transports().UnlockTransportNoCharge(TransportType::Ship, 1);
    Transports().UnlockTransportNoCharge(TransportType::Truck, 0);
    Level.Step();

    EXPECT_EQ(Transports().GetShipTransportLogic(0).GetProductionPointId(), Nori);
    EXPECT_EQ(Transports().GetShipTransportLogic(1).GetProductionPointId(), Salmon);
    EXPECT_FALSE(Transports().GenerateDeliveryOrder(TransportType::Ship));
    EXPECT_EQ(Transports().GetTruckTransportLogic(0).GetProductionPointId(), Rice);
}

TEST_F(Supply, AShipWaitsAtAnEmptyIslandAndEndsARestoredLegAtOnce) {
    // A cycle this long keeps the island from producing during the test, so its stock is just what
    // the test puts in or takes out.
    SalmonDef().ProductionCycleUpgrade.at(1).ProductionCycleDuration = 1e6;
    Level.Start();
    Open(Salmon).AddIngredientResources(1);
    Transports().UnlockTransportNoCharge(TransportType::Ship, 0);
    const auto state = [&] { return Transports().GetShipTransportLogic(0).State(); };
    Level.Step();
    double taken = 0;
    // Taken away after the ship has its order, so that it arrives at an empty island and has to
    // wait there.
    Open(Salmon).TryWithdrawIngredient(1, taken);
    ASSERT_TRUE(Level.RunUntil([&] { return state() == TransportState::WaitForIngredientsLoad; }));
    EXPECT_EQ(Transports().GetShipTransportLogic(0).GetPathProgress01(), 0);

    Open(Salmon).AddIngredientResources(2.5);
    ASSERT_TRUE(Level.RunUntil([&] { return state() == TransportState::GoToWarehouse; }, 1.2));
    Level.Save();
    Level.Restart();
    // After the reload a single step finishes the leg to the warehouse: the ship is idle and its
    // 2.5 units have been delivered, not lost with the interrupted trip.
    Level.Step();
    EXPECT_EQ(state(), TransportState::Idle);
    EXPECT_EQ(Warehouse().GetWarehouseSlotStoredValue("Salmon"), 2.5);
}

TEST_F(Supply, VehiclesAreSoldInOrderUntilNoneIsLeft) {
    Level.Start();
    Level.SetBalance(1e12);
    std::optional<UnlockPreviousTransportLockReason> reason;
    EXPECT_FALSE(Transports().CheckIsTransportAvailableToUnlock(TransportType::Ship, 1, &reason));
    EXPECT_EQ(reason.value().TransportType, TransportType::Ship);
    EXPECT_FALSE(Transports().TryUnlockTransport(TransportType::Ship, 1));

    // Vehicles have to be bought by rising index, and the loop runs until none is for sale. The
    // cheat then has nothing to unlock and must not write the profile.
    for (int index = 0; Transports().IsAnyShipIsReadyToUnlock(); ++index) {
        ASSERT_TRUE(Transports().TryUnlockTransport(TransportType::Ship, index));
    }
    EXPECT_EQ(Transports().GetUnlockedTransportCount(TransportType::Ship), std::ssize(Transports().Ships()));
    const int saves = Level.Profiles.SaveCount;
    Transports().CheatUnlockNextTransport(TransportType::Ship);
    EXPECT_EQ(Level.Profiles.SaveCount, saves);
}

// Grades compare the stock with what the kitchen uses per minute. The samples sit close to each
// side of a boundary: 0.29 and 0.31 minutes for NotEnough and Enough, with Profit reached by 0.51.
TEST_F(Supply, TheWarehouseGradesItsStockAndHandsOutWholeUnits) {
    using enum WarehouseSlotSufficiencyTier;
    Level.Start(2);
    const double use = Get<IncomeLogicManager>().AverageSingleIngredientResourceDepletionPerMinute();
    for (const auto& [minutes, tier] : {std::pair{0.51, Profit}, {0.31, Enough}, {0.29, NotEnough}, {1e-5, Empty}}) {
        Warehouse().CheatClear();
        Store("Salmon", use * minutes);
        EXPECT_EQ(Warehouse().GetSlotSufficiencyTier("Salmon"), tier) << minutes;
    }

    // Loading rounds halves to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Both are less
    // than the 5 asked for, hence the false result, and the warehouse counts as empty afterwards
    // instead of keeping a remainder.
    for (const auto& [stock, loaded] : {std::pair{2.5, 2.0}, {3.5, 4.0}}) {
        Warehouse().CheatClear();
        Store("Rice", stock);
        DynamicIngredientsContainerSingleData data;
        DynamicIngredientsContainerSingleLogic cargo(data, 10);
        EXPECT_FALSE(Warehouse().TryWithdrawIngredient("Rice", 5, cargo));
        EXPECT_EQ(cargo.StoredValue(), loaded);
        EXPECT_FALSE(Warehouse().HasAnyIngredients());
    }
}

// The grade depends on the kitchen's use, so after a load that use has to be known before the
// stock is judged. 0.29 minutes lies just below the boundary to Enough.
TEST_F(Supply, AfterALoadTheWarehouseGradesItsStockAgainstTheKitchensUse) {
    Level.Start(2);
    const double use = Get<IncomeLogicManager>().AverageSingleIngredientResourceDepletionPerMinute();
    ASSERT_GT(use, 0);
    Warehouse().CheatClear();
    Store("Salmon", use * 0.29);
    Level.Save();
    Level.Restart();
    EXPECT_EQ(Warehouse().GetSlotSufficiencyTier("Salmon"), WarehouseSlotSufficiencyTier::NotEnough);
    EXPECT_EQ(Warehouse().GetSlotSufficiencyTier("Rice"), WarehouseSlotSufficiencyTier::Empty);
}

// The balance is exactly the price of the roll, which shows later that SushiSalmon, unlocked for
// ads, cost no money.
TEST_F(Supply, ARecipeGoesFromLockedThroughGatheringToTheMenu) {
    auto& def = Level.Defs().MainGame.Recipes.Recipes.at("RollSalmon");
    def.RequiredUnlockResourceIngredients = {{"Nori", 3}};
    Level.Start();
    Level.SetBalance(def.UnlockPrice);
    auto& recipes = Get<RecipesLogicManager>();
    auto& roll = recipes.GetRecipeLogic("RollSalmon");
    EXPECT_EQ(recipes.GetAvailableRecipes(), std::vector<std::string>{"SashimiSalmon"});
    EXPECT_EQ(recipes.GetRecipeLogic("Set_01").GetRecipeLockReasons().size(), 1u);

    Open(Salmon);
    // Yielded while the recipe is still locked, so this unit must not count towards its 3 nori.
    Open(Nori).AddIngredientResources(1);
    const auto reasons = roll.GetRecipeLockReasons();
    ASSERT_EQ(reasons.size(), 2u);
    EXPECT_EQ(std::get<RequiredRecipeRecipeLockReason>(reasons[0]).RequiredLockedRecipeId, "SushiSalmon");
    EXPECT_EQ(std::get<RequiredProductionPointsRecipeLockReason>(reasons[1]).RequiredLockedProductionPointId, Rice);

    Open(Rice);
    ASSERT_TRUE(recipes.GetRecipeLogic("SushiSalmon").TryUnlockRecipeForAds());
    EXPECT_EQ(roll.GetRecipeState(), RecipeState::IsOnUnlock);
    EXPECT_FALSE(roll.TryUnlockRecipe());
    // Three yields of 2 are offered, but gathering ends as soon as the need of 3 is covered: 2,
    // then 4, and the last yield is ignored. Yields aren't split, hence 4 and not 3.
    for (int yield = 0; yield < 3; ++yield) {
        Open(Nori).AddIngredientResources(2);
    }
    EXPECT_EQ(roll.Data().AccumulatedIngredientsToUnlock.at("Nori"), 4);

    ASSERT_TRUE(roll.TryUnlockRecipe());
    EXPECT_EQ(Level.Balance(), 0);
    Level.Restart();
    EXPECT_EQ(Get<RecipesLogicManager>().GetAvailableRecipes().size(), 3u);
}

// Soft currency is replaced by the level's starting sum, 500 and not 577, while hard currency is
// added to, 1 + 10 = 11. The stock goes into the fridges only up to their capacity. A second grant
// on restart would show as 21 hard.
TEST_F(Supply, ALevelGivesItsStartingMoneyAndStockOnce) {
    Level.LevelDef(1).InitialValues = {{{"Soft", 500}, {"Hard", 10}}, {{"Salmon", 1e6}}};
    Level.Data().Common.Currencies.Currencies = {{"Soft", {77}}, {"Hard", {1}}};
    Level.Start();
    const auto& fridges = Get<RestaurantLogicManager>().Fridges();
    EXPECT_EQ(fridges.GetFridgeSlotStoredValue("Salmon"), fridges.GetFridgeSlotCapacity("Salmon"));
    Level.Save();
    Level.Restart();
    EXPECT_EQ(Level.Balance(), 500);
    EXPECT_EQ(Level.Balance("Hard"), 11);
}

// The slow cycle makes salmon the bottleneck, and a ship and a cook are needed for the chain to
// earn at all. The multiplier goes 1, 2, 1 by manager level. Applied twice along the way, the 2
// would show as a factor of 4.
TEST_F(Supply, AManagersSpeedCountsOnceInAnIncomeThatNeverFalls) {
    SalmonDef().ProductionCycleUpgrade.at(1).ProductionCycleDuration = 500;
    auto bonus = std::make_shared<ProductionPointManagerBonusDef>();
    bonus->TargetProductionPointId = Salmon;
    bonus->LevelBonuses = {{1}, {2}, {1}};
    Level.Defs().MainGame.Managers.Managers.at("Manager_Salmon").Bonus = bonus;
    Level.Start();
    Open(Salmon);
    Transports().UnlockTransportNoCharge(TransportType::Ship, 0);
    Get<RestaurantLogicManager>().Upgrades().UnlockCookNoCharge(0);
    auto& income = Get<IncomeLogicManager>();
    const double alone = income.ProductionPointsBottleneckMultiplier();

    Get<ManagersLogicManager>().UpgradeManagerNoCharge("Manager_Salmon");
    EXPECT_DOUBLE_EQ(income.ProductionPointsBottleneckMultiplier(), 2 * alone);
    const double best = income.IncomePerMinute();
    Get<ManagersLogicManager>().UpgradeManagerNoCharge("Manager_Salmon");
    EXPECT_DOUBLE_EQ(income.ProductionPointsBottleneckMultiplier(), alone);
    // The bottleneck has fallen back, but the income shown keeps the best value reached so far.
    EXPECT_EQ(income.IncomePerMinute(), best);
}

TEST(IncomeModel, TheWeakestStageScalesWhatTheKitchenCouldSell) {
    // Six dishes a minute at 10 each, which use 12 rice.
    const IncomeInputs ample{.Menu = {{10, 7, {{"Rice", 2}}}},
                             .Supplies = {{"Rice", {100, 100}}},
                             .CookPriceMultipliers = {1},
                             .Carriers = {{10, 1, 10}},
                             .Vehicles = {{10, 1, 10}},
                             .QueueCapacity = 5,
                             .TipsTimeMultiplier = 2};
    // A stage's share is what it delivers against the 12 rice needed: 3 / 12 gives 15, and a
    // carrier at 0.1 makes 0.6 trips of 10, so 6 / 12 gives 30. Masterpieces add 25 percent of two
    // extra prices, a factor of 1.5. The co-chef cuts 7 seconds of cooking to 2, which shortens a
    // dish from 10 seconds to 5 and doubles the 60.
    const std::tuple<const char*, void (*)(IncomeInputs&), double> cases[] = {
        {"ample", [](IncomeInputs&) {}, 60},
        {"no cook", [](IncomeInputs& chain) { chain.CookPriceMultipliers.clear(); }, 0},
        {"no route", [](IncomeInputs& chain) { chain.Vehicles[0].RoundTripLength = 0; }, 0},
        {"no queue", [](IncomeInputs& chain) { chain.QueueCapacity = 0; }, 0},
        {"small island", [](IncomeInputs& chain) { chain.Supplies.at("Rice").YieldPerMinute = 3; }, 15},
        {"small fridge", [](IncomeInputs& chain) { chain.Supplies.at("Rice").FridgeCapacity = 1; }, 30},
        {"slow carrier", [](IncomeInputs& chain) { chain.Carriers[0].Speed = 0.1f; }, 30},
        {"tips", [](IncomeInputs& chain) { chain.TipsPriceMultiplier = 1.5f; }, 90},
        {"masterpieces", [](IncomeInputs& chain) { chain.Masterpiece = {3, 25}; }, 90},
        {"co-chef", [](IncomeInputs& chain) { chain.CoChefSpeedUp = 3.5f; }, 120},
    };
    for (const auto& [name, change, perMinute] : cases) {
        // Each case starts from a fresh copy, so the changes don't add up.
        IncomeInputs chain = ample;
        change(chain);
        const IncomeEstimate estimate = EstimateIncome(chain);
        EXPECT_NEAR(estimate.PerMinute, perMinute, 1e-3) << name;
        // The factors are shown, and the use grades the warehouse: an empty stage gives no infinity or not-a-number.
        for (const double factor :
             {estimate.Visitors, estimate.Fridges, estimate.Carriers, estimate.Transport, estimate.ProductionPoints}) {
            EXPECT_TRUE(factor >= 0 && factor <= 1) << name;
        }
        EXPECT_TRUE(std::isfinite(estimate.ResourceUsePerMinute)) << name;
    }
}

} // namespace
