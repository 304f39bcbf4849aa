/*
 * Runs a small restaurant in simulated time and checks how dishes, bills, ingredients and takeaway
 * orders add up. Ingredients go from the warehouse by carrier to the fridge, then into the cook's
 * hands and into a dish, whose bill ends in the balance; tests cut in along this path, often by
 * filling the fridge directly. Definitions are mostly changed through Def before the level starts.
 * The second fixture adds takeaway orders, which occupy the same cook, tables and fridge.
 */
#include "logic/level_test.h"
#include "logic/managers/managers_logic_manager.h"
#include "logic/production/production_points_logic_manager.h"
#include "logic/restaurant/restaurant_logic_manager.h"
#include "logic/takeaway/takeaway_orders_logic_manager.h"
#include "logic/warehouse/warehouse_logic_manager.h"

namespace {

using namespace Definitions;
using namespace Game::FeaturesData;
using namespace Game::FeaturesLogic;

/// One cook, no ships and no visitors but those that the test brings. The only dish takes 3 salmon and 4 s, and costs
/// 12.5; a tip doubles that.
class Kitchen : public Testing::LevelTest {
protected:
    Kitchen() {
        Def.InitialValues = {};
        Def.Recipes = {{{"SashimiSalmon", 4}}, {{"SashimiSalmon", 12.5}}};
        Def.Restaurant.Cooks.InitialCooksCount = 1;
        Def.Restaurant.Cooks.Cooks.at(0).Levels.at(1).DishPriceMultiplier = 1;
        Def.Restaurant.Visitors = {3, 2, {0, 2}, {0, 0}};
        for (auto& slot : Def.Restaurant.Fridges.FridgeSlots) {
            // Levels count from 1, so entry 0 is empty. Level 1 holds 100; level 2 holds 200 and
            // costs 50.
            slot.UpgradeLevels = {{}, {100}, {200, 50}};
        }
    }

    RestaurantLogicManager& Restaurant() { return Get<RestaurantLogicManager>(); }
    CookLogic& Cook() { return Restaurant().Cooks().GetCookLogic(0); }

    void Refrigerate(double amount, const std::string& resource = "Salmon") {
        double added = 0;
        Restaurant().Fridges().TryAddIngredient(resource, amount, added);
    }

    bool RunUntilOrderIs(RestaurantOrderState state) {
        return Level.RunUntil([&] {
            // Looks at the order with id 0 alone. Until it exists, the run just goes on.
            const auto* order = Level.LevelData().RestaurantData.Orders.TryGet(0);
            return order && order->State == state;
        });
    }

    // Bound before the constructor body runs, which already writes through it.
    GlobalLevelDef& Def = Level.LevelDef(1);
};

// Four salmon make one dish of 3 and leave 1, so the cook waits for 2 more. The second dish then
// comes too late for a tip. The event gives its bill as 12, while the balance grows by the full
// 12.5.
TEST_F(Kitchen, AVisitorTipsOnlyWhenTheDishCameInTime) {
    Level.Start();
    std::vector<std::pair<double, bool>> bills;
    Restaurant().Orders().OnOrderBillPaid.Subscribe([&](int, double bill, bool tip) { bills.emplace_back(bill, tip); });
    Refrigerate(4);
    Restaurant().Visitors().CreateAndEnqueueVisitor();
    Restaurant().Visitors().CreateAndEnqueueVisitor();
    Level.Run(90);
    EXPECT_EQ(Cook().State(), CookState::WaitForIngredients);
    EXPECT_EQ(Cook().GetMostWantedMissingIngredient(), (IngredientResourceInfo{"Salmon", 2}));

    Refrigerate(2);
    Level.Run(30);
    EXPECT_EQ(bills, (std::vector<std::pair<double, bool>>{{25, true}, {12, false}}));
    EXPECT_EQ(Level.Balance(), 37.5);
    // The last minute holds the second bill alone, 12; the three-minute figure is (25 + 12) / 3.
    EXPECT_EQ(Restaurant().Orders().CalculatedAverageIncomePerMinute1Min(), 12);
    EXPECT_DOUBLE_EQ(Restaurant().Orders().CalculatedAverageIncomePerMinute3Min(), 37.0 / 3);
    EXPECT_TRUE(Restaurant().Visitors().GetVisitorIds().empty());
}

TEST_F(Kitchen, VisitorsFillTheTablesAndThenTheQueue) {
    // Six a minute is one visitor every ten seconds, so none has come after 9.5 s. With no salmon
    // nobody is served, and once two tables and two places in the queue are taken, no more
    // visitors are let in.
    Def.Restaurant.Visitors.VisitorsPerMinuteByReputationLevel = {0, 6};
    Level.Start();
    Level.Run(9.5);
    EXPECT_TRUE(Restaurant().Visitors().GetVisitorIds().empty());
    Level.Run(100);
    EXPECT_EQ(Level.LevelData().RestaurantData.Cooks.at(0).Tables, (std::vector{0, 1}));
    EXPECT_EQ(Level.LevelData().RestaurantData.VisitorsQueue, (std::vector{2, 3}));
}

// The chef's bonus halves the 4 s of cooking, and the dish pays 12.5 * 2 for the tip * 4 = 100. By
// the time of the save the cook is done with it, so the masterpiece must be remembered apart from
// the cooking in progress.
TEST_F(Kitchen, AMasterpieceIsStillPaidForAfterARestart) {
    auto chef = std::make_shared<ChefManagerBonusDef>();
    chef->SpeedUpMultiplier = 2;
    chef->MasterpieceMultiplier = 4;
    chef->LevelBonuses = {{}, {100, 100}};
    Level.Defs().MainGame.Managers.Managers.at(ManagerConstants::ChefManagerId).Bonus = chef;
    Level.Start();
    Get<ManagersLogicManager>().UpgradeManagerNoCharge(ManagerConstants::ChefManagerId);
    Refrigerate(3);
    Restaurant().Visitors().CreateAndEnqueueVisitor();
    ASSERT_TRUE(RunUntilOrderIs(RestaurantOrderState::IsCooking));
    EXPECT_EQ(Cook().GetCookTime(), 2);

    ASSERT_TRUE(RunUntilOrderIs(RestaurantOrderState::Eating));
    EXPECT_EQ(Cook().GetCurrentCookTime01(), 0);
    Level.Save();
    Level.Restart();
    Level.Run(30);
    EXPECT_EQ(Level.Balance(), 100);
}

// The save is made from inside the handler, while the payment is still going on. It must already
// agree with the payment: 25 is paid once, and -1 at both places means that the tables are free.
TEST_F(Kitchen, ASaveMadeWhileABillIsPaidNeitherPaysItAgainNorKeepsTheTable) {
    Level.Start();
    Refrigerate(3);
    Restaurant().Visitors().CreateAndEnqueueVisitor();
    Restaurant().Orders().OnOrderBillPaid.Subscribe([&](int, double, bool) { Level.Save(); });
    ASSERT_TRUE(RunUntilOrderIs(RestaurantOrderState::VisitorLeaving));
    Level.Restart();
    Level.Run(30);
    EXPECT_EQ(Level.Balance(), 25);
    EXPECT_EQ(Level.LevelData().RestaurantData.Cooks.at(0).Tables, (std::vector{-1, -1}));
}

// Slots hold 100. Rice, at 93, is scarcer than salmon, at 96, so the first carrier takes a full
// load of 6. With that load rice would reach 99, so the second goes for salmon and takes 4, as no
// more fits. Nori lies in the warehouse too, but its production point is not among the unlocked
// ones.
TEST_F(Kitchen, CarriersBringWhatIsScarcestAndNoMoreThanFits) {
    Def.Restaurant.Carriers.InitialCarriersCount = 2;
    for (auto& carrier : Def.Restaurant.Carriers.Carriers) {
        carrier.Levels.at(1).Capacity = 6;
    }
    Def.ProductionPoints.UnlockedByDefaultProductionPoints = {"ProductionPoint_Salmon", "ProductionPoint_Rice"};
    Level.Start();
    double added = 0;
    for (const char* resource : {"Salmon", "Rice", "Nori"}) {
        Get<WarehouseLogicManager>().TryAddIngredient(resource, 50, added);
    }
    Refrigerate(96);
    Refrigerate(93, "Rice");
    auto& first = Restaurant().Carriers().GetCarrierLogic(0);
    auto& second = Restaurant().Carriers().GetCarrierLogic(1);
    ASSERT_TRUE(Level.RunUntil([&] { return second.State() == CarrierState::GoToKitchen; }));
    EXPECT_EQ(first.GetCurrentIngredientResource(), (IngredientResourceInfo{"Rice", 6}));
    EXPECT_EQ(second.GetCurrentIngredientResource(), (IngredientResourceInfo{"Salmon", 4}));

    // Three more salmon get there before the carrier does. It can put down 1 of its 4 and has to
    // wait with the other 3.
    Refrigerate(3);
    Level.Run(60);
    EXPECT_EQ(first.State(), CarrierState::WaitForIngredientsLoad);
    EXPECT_EQ(second.State(), CarrierState::WaitForIngredientsUnload);
    EXPECT_EQ(second.GetCurrentIngredientResource(), (IngredientResourceInfo{"Salmon", 3}));
}

TEST_F(Kitchen, WhatACookKeptOfACancelledDishDoesNotOverfillTheFridge) {
    Level.Start();
    // Written straight into the level's data to stand for leftovers. The dish uses 3 of the 50,
    // and as the fridge is full, the other 47 go to the warehouse.
    Level.LevelData().RestaurantData.Cooks.at(0).IngredientsContainer.StoredIngredients["Salmon"] = 50;
    Refrigerate(100);
    Restaurant().Visitors().CreateAndEnqueueVisitor();
    ASSERT_TRUE(RunUntilOrderIs(RestaurantOrderState::IsCooking));
    EXPECT_EQ(Restaurant().Fridges().GetFridgeSlotStoredValue("Salmon"), 100);
    EXPECT_EQ(Get<WarehouseLogicManager>().GetWarehouseSlotStoredValue("Salmon"), 47);
}

TEST_F(Kitchen, WhatTheHandsHoldBeyondADishGoesBackToItsSlotAndWhatHasNoRoomThereToTheWarehouse) {
    Level.Start();
    const RecipeDef dish{.Ingredients = {{"Salmon", 3}, {"Rice", 1}}};
    struct Case {
        double Held, Stocked, Fridge, Warehouse;
        bool Complete;
    };
    // The dish needs 3 salmon. With 50 held and 60 stocked, 47 are too many: 40 fill the fridge to
    // 100 and 7 go to the warehouse. With 1 and 1 the hands take the last piece and hold 2, so the
    // dish is incomplete, though its rice is still taken.
    const Case cases[] = {
        {50, 100, 100, 47, true}, {50, 60, 100, 7, true}, {5, 0, 2, 0, true}, {3, 4, 4, 0, true}, {1, 1, 0, 0, false}};
    auto& fridges = Restaurant().Fridges();
    auto& warehouse = Get<WarehouseLogicManager>();
    for (const Case& each : cases) {
        auto& slots = Level.LevelData().RestaurantData.FridgeSlots;
        slots.at("Salmon").IngredientsContainer.Value = each.Stocked;
        slots.at("Rice").IngredientsContainer.Value = 5;
        // The warehouse is not reset between cases, so the change is compared and not the total.
        const double stockedBefore = warehouse.GetWarehouseSlotStoredValue("Salmon");
        IngredientsContainerMultiData record{{{"Salmon", each.Held}}};
        IngredientsContainerMultiLogic hands(record, true, UnlimitedCapacity);

        EXPECT_EQ(fridges.TryWithdrawIngredients(dish, hands), each.Complete) << each.Held;
        EXPECT_EQ(fridges.GetFridgeSlotStoredValue("Salmon"), each.Fridge) << each.Held;
        EXPECT_EQ(warehouse.GetWarehouseSlotStoredValue("Salmon") - stockedBefore, each.Warehouse) << each.Held;
        EXPECT_EQ(hands.GetValue("Salmon"), each.Held + each.Stocked - each.Fridge - each.Warehouse) << each.Held;
        EXPECT_EQ(hands.GetValue("Rice"), 1);
        EXPECT_EQ(fridges.GetFridgeSlotStoredValue("Rice"), 4);
    }
}

TEST_F(Kitchen, ALevelWithTwoFridgeSlotsForOneIngredientIsRefused) {
    Level.Start();
    // A copy, so the running level keeps its own slots.
    auto doubled = Def.Restaurant.Fridges;
    doubled.FridgeSlots.push_back(doubled.FridgeSlots.back());
    EXPECT_THROW(FridgesLogic(doubled, Level.LevelData().RestaurantData), Engine::ArgumentException);
}

// With 19, cook 1 is too dear at 20, while cook 2 costs 1 but its turn has not come. With 1000 the
// first round pays 20 + 30 + 50 and leaves 900; the second finds the cook hired and both upgrades
// at their last level. Hiring is no level-up, so 2 are counted.
TEST_F(Kitchen, HiringAndUpgradesChargeSaveAndStopAtTheirLimits) {
    Def.Restaurant.Cooks.Cooks = {{0, {{}, {0, 1}, {30, 2}}}, {20, {{}, {0, 1}}}, {1, {{}, {0, 1}}}};
    Level.Start();
    int levelUps = 0;
    Restaurant().OnAnyRestaurantInstanceLevelUp.Subscribe([&] { ++levelUps; });
    Level.SetBalance(19);
    EXPECT_FALSE(Restaurant().IsAnyCookReadyToUnlock());
    EXPECT_FALSE(Restaurant().Upgrades().TryUnlockCook(1));
    EXPECT_FALSE(Restaurant().Upgrades().TryUnlockCook(2));

    Level.SetBalance(1000);
    for (const bool firstTime : {true, false}) {
        EXPECT_EQ(Restaurant().Upgrades().TryUnlockCook(1), firstTime);
        EXPECT_EQ(Cook().TryUpgradeLevel(), firstTime);
        EXPECT_EQ(Restaurant().Fridges().TryUpgradeFridgeSlotCapacity("Rice"), firstTime);
    }
    EXPECT_EQ(levelUps, 2);

    Level.Restart();
    EXPECT_EQ(Level.Balance(), 900);
    EXPECT_EQ(Restaurant().Cooks().UnlockedCooksCount(), 2);
    EXPECT_EQ(Cook().GetRawDishPriceMultiplier(), 2);
    EXPECT_EQ(Restaurant().Fridges().GetFridgeSlotCapacity("Rice"), 200);
}

/// Every offer asks for three dishes.
class Takeaway : public Kitchen {
protected:
    using enum TakeawayOrderRewardType;

    void Start(std::vector<TakeawayOrderRewardType> types = {Regular, Regular, Regular}) {
        // The 600 is the cooldown in seconds and the 5 the price of skipping it. The first 7 or
        // the second is what a doubled reward turns into 14 ManagerUpgrade.
        Def.TakeawayOrders = {600, 5, {{1, std::move(types)}}, {{1, {1, 3, 9, 12, 7, 7, {Box}}}}};
        Level.Start();
        Refrigerate(100);
        Level.Step();
    }

    TakeawayOrdersLogicManager& Orders() { return Get<TakeawayOrdersLogicManager>(); }

    bool RunUntilFinished() {
        return Level.RunUntil([&] { return Orders().State() == TakeawayOrdersState::Finished; });
    }

    // Taken from the definitions while the fixture is built, since Start() puts it among the
    // rewards.
    const std::string Box = Level.Defs().MainGame.LootBoxes.LootBoxes.begin()->first;
};

TEST_F(Takeaway, OffersThreeDifferentCustomersAndMarksTheBestRegularOne) {
    Start({Regular, Vip, Regular});
    std::set<int> icons;
    std::map<int, double> pay;
    for (int index = 0; index < 3; ++index) {
        const auto offer = Orders().GetGeneratedOrderData(index);
        icons.insert(offer->VisitorIconId);
        EXPECT_EQ(offer->Recipes.at("SashimiSalmon"), 3);
        if (offer->RewardType == Regular) {
            pay[index] = dynamic_cast<CurrencyRewardData&>(*offer->Rewards.at(0)).Amount;
        }
    }
    EXPECT_EQ(icons.size(), 3u);
    ASSERT_EQ(pay.size(), 2u);
    // The three dishes would bring 3 * 25 = 75 with tips, and a regular order must pay at least
    // that. VIP orders are not in the map, so at() throws if one of them is marked best.
    for (const auto& [index, amount] : pay) {
        EXPECT_GE(amount, 3 * 25);
        EXPECT_LE(amount, pay.at(Orders().GetBestOrderIndex()));
    }
}

TEST_F(Takeaway, EachDishIsCookedOnceAcrossRestartsAndTheRewardPaidOnce) {
    Start();
    Orders().SelectAndStartOrder(1);
    const double pay = dynamic_cast<CurrencyRewardData&>(*Orders().GeneratedOrderInProgressData()->Rewards[0]).Amount;
    // The restart comes when part of the order is done. Three dishes take 9 salmon in all, which
    // leaves 91 of 100, so no dish is cooked twice.
    ASSERT_TRUE(Level.RunUntil([&] { return Orders().GetCurrentOrderProgress01() > 0; }));
    EXPECT_EQ(Cook().GetFreeTableId(), -1);
    Level.Restart();
    ASSERT_TRUE(RunUntilFinished());
    EXPECT_EQ(Restaurant().Fridges().GetFridgeSlotStoredValue("Salmon"), 91);

    // Collecting again from inside the payment must change nothing: the total stays 2 * pay.
    Orders().OnCurrencyGetForOrder.Subscribe([&](const auto&, double) { Orders().CollectRewardForActiveOrder(true); });
    Orders().CollectRewardForActiveOrder(true);
    Level.Step();
    EXPECT_EQ(Level.Balance(), 2 * pay);
    EXPECT_EQ(Level.Balance("ManagerUpgrade"), 14);
    EXPECT_EQ(Cook().GetFreeTableId(), 0);
}

TEST_F(Takeaway, ADoubledVipOrderOpensTwoBoxes) {
    Start({Vip, Vip, Vip});
    EXPECT_EQ(Orders().GetBestOrderIndex(), -1);
    Orders().SelectAndStartOrder(0);
    ASSERT_TRUE(RunUntilFinished());
    Orders().CollectRewardForActiveOrder(true);
    EXPECT_EQ(Level.Data().Main.LootBoxes.LootBoxes.at(Box).OpenCount, 2);
}

TEST_F(Takeaway, CancellingFreesTheCookWhateverItIsDoing) {
    using enum CookState;
    Start();
    // Starts a new order for each stage of the cook's work and cancels it there. The cook must
    // then want no ingredients and soon have table 0 free; skipping the cooldown brings the offers
    // for the next round.
    for (const CookState state : {WaitForOrder, GoToIngredients, GoToCooking, Cooking, DeliverOrder}) {
        Orders().SelectAndStartOrder(0);
        ASSERT_TRUE(Level.RunUntil([&] { return Cook().State() == state; }));
        Orders().CancelCurrentOrder();
        EXPECT_FALSE(Cook().GetMostWantedMissingIngredient());
        EXPECT_TRUE(Level.RunUntil([&] { return Cook().GetFreeTableId() == 0; }, 10));
        ASSERT_TRUE(Orders().TrySkipTimer(true));
        Level.Step();
    }
}

// The first skip fails because no cooldown is running, although 12 would pay for it. 599 s fall
// short of the 600, and two more pass it. The last skip is refused with 7 left, so not for lack of
// money, and 5 are charged once.
TEST_F(Takeaway, TheCooldownRunsOutOrIsSkippedForOnePayment) {
    Start();
    Level.SetBalance(12, "Hard");
    EXPECT_FALSE(Orders().TrySkipTimer(false));
    Orders().SelectAndStartOrder(0);
    Orders().CancelCurrentOrder();
    Level.Run(599);
    EXPECT_EQ(Orders().State(), TakeawayOrdersState::OnCooldown);
    Level.Run(2);
    EXPECT_EQ(Orders().State(), TakeawayOrdersState::Generated);

    Orders().SelectAndStartOrder(0);
    Orders().CancelCurrentOrder();
    EXPECT_TRUE(Orders().TrySkipTimer(false));
    EXPECT_FALSE(Orders().TrySkipTimer(false));
    Level.Step();
    EXPECT_EQ(Orders().State(), TakeawayOrdersState::Generated);
    EXPECT_EQ(Level.Balance("Hard"), 7);
}

} // namespace
