/*
 * Plays whole levels and checks that goods and money flow from the production points through
 * vehicles, warehouse, carriers, fridge and cooks to the paid bill. One test compares real
 * earnings with the income estimate, one keeps its own ledger beside the game's, and one restarts
 * the game over and over. The ledger works because moving an ingredient leaves the total alone:
 * only mining adds to it and only cooking takes from it. StartBusy has to come before Stock or
 * EveryoneGetsOn, since it starts the level they look at.
 */
#include "logic/income/income_logic_manager.h"
#include "logic/level_test.h"
#include "logic/production/production_points_logic_manager.h"
#include "logic/recipes/recipes_logic_manager.h"
#include "logic/restaurant/restaurant_logic_manager.h"
#include "logic/takeaway/takeaway_orders_logic_manager.h"
#include "logic/transport/transports_logic_manager.h"

namespace {

using namespace Game::FeaturesData;
using namespace Game::FeaturesLogic;
using Amounts = std::map<std::string, double>;

/// Every ingredient between the islands and the cooks' hands.
Amounts Inventory(const MainGamePartLevelData& level, const Definitions::MainGamePartDef& defs) {
    Amounts total;
    for (const auto& [id, point] : level.ProductionPoints.ProductionPoints) {
        // A point stores only an amount; which ingredient it is stands in the definitions. Adding
        // rather than assigning keeps the sum right if two points yield the same one.
        total[defs.ProductionPoints.ProductionPoints.at(id).ProductionResourceId] += point.AccumulatedIngredients.Value;
    }
    const auto addCargo = [&](const DynamicIngredientsContainerSingleData& cargo) {
        total[cargo.IngredientResourceId] += cargo.Value;
    };
    std::ranges::for_each(level.ShipTransporters, addCargo, &TransportData::IngredientsContainerSingleData);
    std::ranges::for_each(level.TruckTransporters, addCargo, &TransportData::IngredientsContainerSingleData);
    std::ranges::for_each(level.RestaurantData.Carriers, addCargo, &CarrierData::DynamicIngredientsContainer);
    for (const auto& [id, slot] : level.Warehouse.WarehouseContainers) {
        total[id] += slot.Value;
    }
    for (const auto& [id, slot] : level.RestaurantData.FridgeSlots) {
        total[id] += slot.IngredientsContainer.Value;
    }
    for (const auto& cook : level.RestaurantData.Cooks) {
        for (const auto& [id, amount] : cook.IngredientsContainer.StoredIngredients) {
            total[id] += amount;
        }
    }
    // An ingredient that has run out must equal one that was never there, because the maps are
    // compared entry by entry.
    std::erase_if(total, [](const auto& entry) { return entry.second == 0; });
    return total;
}

/// The parameter is the global level.
class Chain : public Testing::LevelTest, public testing::WithParamInterface<int> {
protected:
    // Resolved at each call, because a restart replaces the managers and a kept reference would
    // dangle.
    RestaurantLogicManager& Restaurant() { return Get<RestaurantLogicManager>(); }
    Amounts Stock() { return Inventory(Level.LevelData(), Level.Defs().MainGame); }

    /// Everything open, and the takeaway order in a cook's hands.
    void StartBusy() {
        // Written before Start, so that the managers come up with this reputation.
        Level.LevelData().ReputationLevel.ReputationLevel = 6;
        Level.Start(GetParam());
        Level.UnlockEverything();
        // That is 8, 32 and 72 rounds for levels 1, 2 and 3.
        Level.UpgradeEverything(8 * GetParam() * GetParam()); // Later menus have far larger portions.
        Level.Run(30);
        Get<TakeawayOrdersLogicManager>().SelectAndStartOrder(0);
    }

    /// Whether everyone who is in the middle of something finishes it, within a generous time.
    testing::AssertionResult EveryoneGetsOn() {
        std::set<std::string> waitingFor;
        // The handlers below refer to waitingFor, a local, so their subscriptions are tied to a
        // lifetime that ends with this call.
        Engine::Lifetime listening;
        const auto await = [&](std::string who, auto& event, auto wanted) {
            waitingFor.insert(who);
            // Who and wanted are captured by copy, because they are gone once await returns. Only
            // an event counts, so someone who is in the wanted state already has to reach it anew.
            event.Subscribe(listening.GetToken(), [&, who, wanted](auto value) {
                if (value == wanted) {
                    waitingFor.erase(who);
                }
            });
        };
        for (int index = 0; index < Restaurant().Cooks().MaxCooksCount(); ++index) {
            // A cook who waits for an order has nothing to finish and might get no order, so it is
            // left out.
            if (auto& cook = Restaurant().Cooks().GetCookLogic(index); cook.State() != CookState::WaitForOrder) {
                await(fmt::format("cook {}", index), cook.OnStateChanged, CookState::WaitForOrder);
            }
        }
        for (int index = 0; index < Restaurant().Carriers().MaxCarriersCount(); ++index) {
            // Carriers are awaited whatever their state: each has to set out for the warehouse
            // once more.
            await(fmt::format("carrier {}", index), Restaurant().Carriers().GetCarrierLogic(index).OnStateChanged,
                  CarrierState::GoToWarehouse);
        }
        for (const auto type : {Definitions::TransportType::Ship, Definitions::TransportType::Truck}) {
            for (const auto& vehicle : Get<TransportsLogicManager>().GetTransports(type)) {
                if (vehicle->State() != TransportState::Idle) {
                    // The address serves as a name that is unique among the vehicles of both
                    // types.
                    await(fmt::format("vehicle {}", fmt::ptr(vehicle)), vehicle->OnStateChanged, TransportState::Idle);
                }
            }
        }
        for (const int id : Restaurant().Visitors().GetVisitorIds()) {
            // This event carries the visitor's id instead of a state, so the id is the value to
            // wait for.
            await(fmt::format("visitor {}", id), Restaurant().Visitors().OnVisitorDisposed, id);
        }
        if (Level.RunUntil([&] { return waitingFor.empty(); }, 3600)) {
            return testing::AssertionSuccess();
        }
        return testing::AssertionFailure() << "Stuck: " << testing::PrintToString(waitingFor);
    }
};

TEST_P(Chain, TheStartingMoneyOpensAWholeChainThatEarns) {
    Level.Start(GetParam());
    // Level 1 begins without income. The starting money must be enough for a cook, an island and a
    // ship, which together get the chain going.
    if (GetParam() == 1) {
        EXPECT_EQ(Get<IncomeLogicManager>().IncomePerMinute(), 0);
        ASSERT_TRUE(Restaurant().Upgrades().TryUnlockCook(0));
        ASSERT_TRUE(Get<ProductionPointsLogicManager>().TryUnlockProductionPoint("ProductionPoint_Salmon"));
        ASSERT_TRUE(Get<TransportsLogicManager>().TryUnlockTransport(Definitions::TransportType::Ship, 0));
    }
    Level.Run(300); // Long enough to use up the stock that the level began with.
    const double before = Level.Balance();
    Level.Run(300);

    // 300 s are five minutes. The estimate need only be right within a factor of two either way.
    const double earnedPerMinute = (Level.Balance() - before) / 5;
    const double estimate = Get<IncomeLogicManager>().IncomePerMinute();
    EXPECT_GT(earnedPerMinute, estimate / 2);
    EXPECT_LT(earnedPerMinute, estimate * 2);
}

TEST_P(Chain, NoIngredientOrCoinAppearsOrVanishes) {
    StartBusy();
    // The ledger starts from what is in stock now; from here on it changes only through the events
    // below.
    Amounts expected = Stock();
    double expectedCoins = Level.Balance();
    std::set<std::string> cookedWith;
    int bills = 0;
    const auto& recipes = Get<RecipesLogicManager>();

    Get<ProductionPointsLogicManager>().OnIngredientResourceMined.Subscribe(
        [&](const std::string&, const std::string& resource, double amount) { expected[resource] += amount; });
    for (int index = 0; index < Restaurant().Cooks().MaxCooksCount(); ++index) {
        CookLogic& cook = Restaurant().Cooks().GetCookLogic(index);
        // The cook is a reference to the game's own object, so the handler may use it after this
        // turn of the loop.
        cook.OnStateChanged.Subscribe([&](CookState state) {
            // Ingredients leave the stock at the moment cooking begins; until then they are
            // counted in the cook's container.
            if (state != CookState::Cooking) {
                return;
            }
            for (const auto& [resource, amount] : recipes.GetRecipeDef(cook.GetActiveOrderRecipeId()).Ingredients) {
                expected[resource] -= amount;
                cookedWith.insert(resource);
            }
        });
    }
    Restaurant().Orders().OnOrderBillPaid.Subscribe([&](int orderId, double shown, bool tips) {
        const auto& order = Restaurant().Orders().GetOrderData(orderId);
        const auto& def = Level.LevelDef(GetParam());
        // The bill is worked out here from the definitions and the cook's multiplier,
        // independently of the amount that the event reports.
        const double bill = Level.Defs().MainGame.Recipes.Recipes.at(order.RecipeId).BasePrice * def.IncomeMultiplier *
                            Restaurant().Cooks().GetCookLogic(order.CookId).GetRawDishPriceMultiplier() *
                            (tips ? def.Restaurant.Visitors.OrderBonusPriceMultiplier : 1);
        // The reported amount may be rounded to a whole coin, which is up to 0.5 off. The ledger
        // adds the exact bill, as the balance is held to 0.001.
        EXPECT_NEAR(shown, bill, 0.501);
        expectedCoins += bill;
        ++bills;
    });

    for (int second = 0; second < 900; ++second) {
        Level.Run(1);
        // Stock drops its zero entries, so the ledger must do the same before the two are
        // compared.
        std::erase_if(expected, [](const auto& entry) { return entry.second == 0; });
        ASSERT_EQ(Stock(), expected) << "after " << second << " s";
        ASSERT_NEAR(Level.Balance(), expectedCoins, 1e-3);
    }
    // Without these two checks a level that stood still would pass. The second wants as many
    // different ingredients cooked as the level has production points.
    EXPECT_GT(bills, 50);
    EXPECT_EQ(cookedWith.size(), Level.LevelDef(GetParam()).ProductionPoints.LevelProductionPoints.size());
}

TEST_P(Chain, GoesOnAfterARestartAtAnyMoment) {
    StartBusy();
    std::set<CookState> cookStates;
    std::set<RestaurantOrderState> orderStates;
    for (int restart = 0; restart < 150; ++restart) {
        // Between 1 and 23 frames, or 0.1 to 2.3 s, so that the restarts hit walks, cooking and
        // transport at different points.
        Level.Step(1 + restart % 23);
        // Every other restart falls back on the last save that the game made by itself.
        if (restart % 2 == 0) {
            Level.Save();
            const Amounts stock = Stock();
            Level.Restart();
            // Restart runs no frame, so the loaded stock must equal the saved one exactly. After
            // the other kind of restart the save may be older, and there is nothing to compare
            // with.
            ASSERT_EQ(Stock(), stock);
        } else {
            Level.Restart();
        }
        for (const auto& cook : Level.LevelData().RestaurantData.Cooks) {
            cookStates.insert(cook.State);
        }
        for (const auto& [id, order] : Level.LevelData().RestaurantData.Orders) {
            orderStates.insert(order.State);
        }
        // True for restarts 49, 99 and 149; waiting for everyone after each restart would take far
        // longer.
        if (restart % 50 == 49) {
            ASSERT_TRUE(EveryoneGetsOn());
        }
    }
    // Proves that the restarts did catch cooks and orders in varied states, not the same few again
    // and again.
    EXPECT_GE(cookStates.size(), 5u);
    EXPECT_GE(orderStates.size(), 5u);
    EXPECT_TRUE(Level.RunUntil(
        [&] { return Get<TakeawayOrdersLogicManager>().State() == TakeawayOrdersState::Finished; }, 3600));
}

INSTANTIATE_TEST_SUITE_P(Level, Chain, testing::Values(1, 2, 3), testing::PrintToStringParamName());

} // namespace
