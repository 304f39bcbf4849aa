/*
 * Plays the harbour at length and checks that the figures on screen follow the logic: guests,
 * cooks, carriers, ships, trucks and managers. The tests hire, unlock or restart, run until the
 * logic reaches a chosen moment, and then compare positions and animator flags with the state in
 * the data. WatchOrders collects what the orders report, and the other helpers build on its
 * counts. Data, people and layout are looked up at each use, because a new level or a restart
 * replaces them.
 */
#include "app/harbour_test.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "engine/render/models/model_renderer.h"
#include "services/restart/game_restarter.h"
#include "services/saving/save_trigger_manager.h"
#include "view/production/production_points_view_controller.h"
#include "view/transport/transport_hubs_view.h"
#include "view/transport/transport_view_controller.h"

#include <gmock/gmock.h>

namespace Game::FeaturesView {
namespace {

using namespace Engine;
using namespace FeaturesData;
using namespace FeaturesLogic;
using OrderState = RestaurantOrderState;

float Between(const Component& first, const Component& second) {
    return glm::distance(first.GetTransform().Position(), second.GetTransform().Position());
}

Animator& AnimatorOf(const Component& figure) {
    return figure.GetObject().GetComponent<Animator>();
}

class HarbourActorsTest : public Testing::HarbourTest {
protected:
    // Do not keep the reference across StartLevel or StartAgain; it belongs to the level installed
    // at the time of the call.
    static RestaurantData& Data() { return InstalledLevel::Current().Data->RestaurantData; }
    static VisitorView& GuestOf(const RestaurantOrderData& order) {
        return *Get<People>().VisitorViews().at(order.VisitorId);
    }
    // Takes the seat from the present layout, so the same order has another seat after a switch of
    // layout.
    static Transform& SeatOf(const RestaurantOrderData& order) {
        return *Layout().CookPlaces().at(order.CookId)->TablePoints.at(order.TableId);
    }

    static bool AnyOrder(OrderState state) {
        return std::ranges::any_of(Data().Orders, [&](const auto& entry) { return entry.second.State == state; });
    }

    /// Keeps the fridges full and the queue long.
    void RunBusyUntil(const std::function<bool()>& done) {
        // The supplies are topped up before done is asked, on each check. At most one guest is
        // added per check, so the queue fills over several of them.
        RunUntil([&] {
            for (const std::string& id : Restaurant().Fridges().GetAllIngredientResourcesIds()) {
                double added = 0;
                Restaurant().Fridges().TryAddIngredient(id, 100, added);
            }
            if (Data().VisitorsQueue.size() < 2) {
                Restaurant().Visitors().CreateAndEnqueueVisitor();
            }
            return done();
        });
    }

    void StartAgain() {
        // The save must come first, since the restart builds the new level from the saved profile.
        Get<AppSystems::SaveTriggerManager>().SaveData();
        AppSystems::GameRestarter::Restart(AppSystems::GameRestartReason::Cheat);
        AwaitNextLevel();
    }

    /// Each order must go through its states once and in turn, and be paid once on the way.
    void WatchOrders() {
        // Orders already under way need a starting state, or the lookup in the subscriber would
        // throw at their first change.
        for (const auto& [id, order] : Data().Orders) {
            _states[id] = order.State;
        }
        auto& orders = Restaurant().Orders();
        orders.OnOrderStateChanged.Subscribe([this](int id, OrderState state) {
            // A new order enters with VisitorApproach and has no state before it. From then on
            // each change must be exactly one step up, so a skipped or repeated state fails.
            if (state != OrderState::VisitorApproach) {
                EXPECT_EQ(static_cast<int>(state), static_cast<int>(_states.at(id)) + 1) << "order " << id;
            }
            _states[id] = state;
            Served += state == OrderState::VisitorLeaving ? 1 : 0;
        });
        orders.OnOrderBillPaid.Subscribe([this](int, double, bool) { ++Paid; });
    }

    // Needs WatchOrders beforehand, as it relies on its counts.
    void ExpectPresentOrdersToEnd() {
        std::vector<Handle<VisitorView>> guests;
        for (const auto& [id, order] : Data().Orders) {
            // Handles, because the views are destroyed while the run goes on; a handle then turns
            // false, where a reference would dangle.
            guests.emplace_back(&GuestOf(order));
        }
        RunBusyUntil([&] { return std::ranges::none_of(guests, [](const auto& guest) { return bool(guest); }); });
        EXPECT_GT(Paid, 0);
        // Holds for all orders since the watch began, also for those that joined during the run:
        // one bill for each guest that starts to leave.
        EXPECT_EQ(Paid, Served);
    }

    // Call it directly after the figures have been placed, without stepping. Guests on their way
    // are expected at the start of their walk and would soon be farther off than the tolerance.
    static void ExpectEveryoneWhereTheirStatePutsThem() {
        for (const auto& [id, order] : Data().Orders) {
            SCOPED_TRACE(static_cast<int>(order.State));
            // Relies on the order of the enum: the states between approaching and leaving are
            // those spent at the table.
            const bool seated = order.State > OrderState::VisitorApproach && order.State < OrderState::VisitorLeaving;
            // Approaching guests stand at the head of the queue, leaving ones at the start of the
            // way out, and those past that state at its end.
            const Transform& place = seated                                       ? SeatOf(order)
                                     : order.State == OrderState::VisitorApproach ? *Layout().EntranceQueuePoints()[0]
                                     : order.State == OrderState::VisitorLeaving  ? *Layout().LeavePathPoints().front()
                                                                                  : *Layout().LeavePathPoints().back();
            EXPECT_LT(Between(GuestOf(order), place), 0.2f);
            EXPECT_EQ(AnimatorOf(GuestOf(order)).GetBool("Sit"), seated);
            EXPECT_EQ(AnimatorOf(GuestOf(order)).GetBool("Eat"), order.State == OrderState::Eating);
        }
        for (const auto& [id, cook] : Get<People>().CookViews()) {
            EXPECT_LT(Between(*cook, *Layout().CookPlaces().at(id)->CookPoint), 0.2f);
            EXPECT_EQ(AnimatorOf(*cook).GetBool("Cook"), Data().Cooks.at(id).State == CookState::Cooking);
        }
    }

    int Paid = 0;
    int Served = 0;

private:
    std::map<int, OrderState> _states;
};

TEST_F(HarbourActorsTest, OnEveryLevelEachIngredientReachesTheKitchenAndGuestsPay) {
    for (const int level : {1, 2, 3}) {
        SCOPED_TRACE(level);
        // From the second round on, this also tears a busy level down.
        StartLevel(level);
        OpenSupplyChain();
        HireCooks(Restaurant().Cooks().MaxCooksCount());
        WatchOrders();
        // The count goes on from level to level, so without this the second round would already
        // have its three bills.
        Paid = 0;

        std::set<std::string> carried;
        // RunUntil and not RunBusyUntil, which would fill the fridges by itself and hide a supply
        // chain that does not work.
        RunUntil([&] {
            for (const auto& [id, carrier] : Get<People>().CarrierViews()) {
                if (const Object& hands = *carrier->GetObject().Find("PivotBox"); hands.ChildCount() > 0) {
                    carried.insert(hands.Child(0).Name());
                }
            }
            // The boxes are told apart by name. The run ends when as many kinds have been carried
            // as there are production points, so each point has to deliver.
            return Paid >= 3 && carried.size() == Get<ProductionPointsViewController>().ProductionPointViews().size();
        });
    }
}

TEST_F(HarbourActorsTest, TheThirdAndFifthCookSwitchTheLayoutAndEveryOrderPaysOnce) {
    StartLevel(3);
    WatchOrders();
    // A tween on a guest is taken as the sign that it is just sitting down, the moment when a
    // switch could leave it between two places.
    const auto sittingDown = [] {
        return std::ranges::any_of(Get<People>().VisitorViews(),
                                   [](const auto& entry) { return Tweens::IsTweening(entry.second.Get()); });
    };
    const auto eatingAndLeaving = [] { return AnyOrder(OrderState::Eating) && AnyOrder(OrderState::VisitorLeaving); };

    for (const auto& [cooks, moment] : {std::pair<int, std::function<bool()>>{3, sittingDown}, {5, eatingAndLeaving}}) {
        // One cook short of the switch: the rounds go from 2 to 3 cooks and from 4 to 5.
        HireCooks(cooks - 1);
        RunBusyUntil(moment);
        // The old layout is switched off, not destroyed, so this reference can still be asked
        // after the hiring.
        const Object& before = Layout().GetObject();
        HireCooks(cooks);
        EXPECT_FALSE(before.IsActiveSelf());
        EXPECT_TRUE(Layout().GetObject().IsActiveSelf());
        ExpectEveryoneWhereTheirStatePutsThem();
        ExpectPresentOrdersToEnd();
    }
    EXPECT_THAT([] { Get<People>().GetConfiguration(7); },
                testing::ThrowsMessage<NotImplementedException>("Assign configuration for cooks count 7"));
}

TEST_F(HarbourActorsTest, StartedAgainMidMealEveryoneIsInPlaceAndGoesOn) {
    HireCooks(4);
    RunBusyUntil([] {
        return AnyOrder(OrderState::VisitorApproach) && AnyOrder(OrderState::Eating) &&
               AnyOrder(OrderState::VisitorLeaving);
    });
    // Waits for guests in all three phases first, so that the restart has to restore each kind of
    // place.
    const std::size_t guests = Data().Visitors.size();
    StartAgain();

    EXPECT_EQ(Get<People>().VisitorViews().size(), guests);
    ExpectEveryoneWhereTheirStatePutsThem();
    // An empty queue would let the loop below pass without checking anything.
    ASSERT_FALSE(Data().VisitorsQueue.empty());
    for (int index = 0; const int id : Data().VisitorsQueue) {
        EXPECT_LT(Between(*Get<People>().VisitorViews().at(id), *Layout().EntranceQueuePoints().at(index++)), 0.01f);
    }
    // The restart has made new order logic, so the watch has to be set up again.
    WatchOrders();
    ExpectPresentOrdersToEnd();
}

TEST_F(HarbourActorsTest, StartedAgainACarrierAtAFullFridgeHasItsBoxAndAShipSailsFromItsIsland) {
    OpenSupplyChain();
    const auto ship = [] { return Get<TransportsLogicManager>().GetShipTransportLogic(0).State(); };
    // The fridges are left alone until the first carrier is on its way with a box. Only then does
    // RunBusyUntil fill them, so that it arrives and cannot unload.
    RunUntil([] { return Data().Carriers[0].State == CarrierState::GoToKitchen; });
    RunBusyUntil([&] {
        return Data().Carriers[0].State == CarrierState::WaitForIngredientsUnload &&
               ship() == TransportState::GoToProductionPoint;
    });
    // Both names are taken before the restart, to compare the new figures with what the old run
    // was doing.
    const std::string box = "Carrier_Box_" + Data().Carriers[0].DynamicIngredientsContainer.IngredientResourceId;
    const std::string island = Get<TransportsLogicManager>().GetShipTransportLogic(0).GetProductionPointId();
    StartAgain();

    const CarrierView& carrier = *Get<People>().CarrierViews().at(0);
    EXPECT_NE(carrier.GetObject().Find(box), nullptr);
    EXPECT_LT(Between(carrier, *Layout().CarriersPathToKitchen().back()), 0.1f);

    // The check falls on the moment when the ship turns for home, so it must still lie at its
    // island, not at the place where it was before the restart.
    RunUntil([&] { return ship() == TransportState::GoToWarehouse; });
    const auto& point = *Get<ProductionPointsViewController>().ProductionPointViews().at(island);
    EXPECT_LT(Between(*Get<TransportViewController>().ShipViews().at(0), point.PivotTransportPoint()), 0.3f);
}

TEST_F(HarbourActorsTest, ANewShipLiesAsItsPierAndATruckAsItWasBuilt) {
    using Definitions::TransportType;
    const Quaternion turned = FromEuler({0, 90, 0});
    const TransportHubsView& hubs = Scene().TransportHubsView();
    for (const auto& [type, hub] :
         {std::pair{TransportType::Ship, &hubs.ShipsHub()}, {TransportType::Truck, &hubs.TrucksHub()}}) {
        SCOPED_TRACE(static_cast<int>(type));
        Transform& pier = hub->GetHubPivotForIndex(0);
        // Turned before the unlocking, because the new figure takes its pose from the pier when it
        // appears.
        pier.SetRotation(turned);
        auto& transports = Get<TransportsLogicManager>();
        // Asked before the unlocking, after which it would name the next transport instead.
        const int index = transports.GetNextTransportIndexToUnlock(type);
        ASSERT_GE(index, 0);
        transports.CheatUnlockNextTransport(type);

        const auto& views = Get<TransportViewController>();
        const BaseTransportView& figure =
            *(type == TransportType::Ship ? views.ShipViews() : views.TruckViews()).at(index);
        EXPECT_LT(Between(figure, pier), 1e-4f);
        const Quaternion facing = type == TransportType::Ship ? turned : NoRotation;
        // A quaternion and its negative are the same turn, hence the absolute value. Equal facings
        // give 1, while a truck that wrongly took the pier's 90 degrees would give about 0.71.
        EXPECT_NEAR(std::abs(glm::dot(figure.GetTransform().Rotation(), facing)), 1, 1e-5);
    }
}

TEST_F(HarbourActorsTest, AManagerAppearsOnceItsIslandIsOpenAndMakesItsRound) {
    const auto& island = *Get<ProductionPointsViewController>().ProductionPointViews().at("ProductionPoint_Nori");
    const auto managers = [&] { return island.GetObject().FindComponentsInChildren<ManagerView>(); };
    HireManagers();
    // The restaurant's two managers appear at once, but the one on the island waits for the island
    // to open.
    EXPECT_TRUE(managers().empty());
    EXPECT_EQ(Scene().RestaurantView().GetObject().FindComponentsInChildren<ManagerView>().size(), 2);
    OpenSupplyChain();
    // One more announcement, with a name that matches nobody, must not leave a second manager on
    // the island.
    Get<ManagersLogicManager>().OnManagerUnlocked.Invoke("Anyone");
    ASSERT_EQ(managers().size(), 1);

    ManagerView& manager = *managers().front();
    // The round is followed from the second waypoint on: the manager acts at index 1 and idles at
    // index 2.
    for (int index = 1; const char* state : {"Action", "IdleActive"}) {
        RunUntil([&] { return AnimatorOf(manager).CurrentState() == state; });
        EXPECT_LT(Between(manager, *island.ManagerWaypoints().at(index++)), 0.15f);
    }
    // With a single waypoint left there is nowhere to walk, so the manager must come to rest.
    manager.UpdateWaypoints({island.ManagerWaypoints().front()});
    RunUntil([&] { return AnimatorOf(manager).CurrentState() == "Idle"; });
}

TEST_F(HarbourActorsTest, AGuestsLookComesFromTheDigitsOfTheSeed) {
    RunBusyUntil([] { return true; });
    VisitorView& guest = *Get<People>().VisitorViews().begin()->second;
    const Object& figure = guest.GetObject();
    // The guest has been dressed already, so the new seed must also switch off what the old one
    // put on. The number does not fit into 32 bits; cut short on the way, it would have other
    // digits.
    guest.ApplyVisualsRandom(1'000'000'000'000'956);
    EXPECT_EQ(figure.GetComponent<ModelRenderer>().TextureOffset(), Vector2(0, 0.75f));
    for (const char* detail : {"Extra", "Style1", "Style2", "Style3"}) {
        // The string makes this a comparison of text; two plain literals would be compared by
        // address.
        EXPECT_EQ(figure.Find(detail)->IsActiveSelf(), detail == std::string("Style3")) << detail;
    }
}

TEST_F(HarbourActorsTest, ACooksPoseAtTheCounterLeavesTheGamesRollsAsTheyWere) {
    HireCooks(1);
    _engine.Step();
    ASSERT_EQ(Get<People>().CookViews().size(), 1u);
    CookLogic& cook = Restaurant().Cooks().GetCookLogic(0);
    // A copy of the shared generator, which shows what the game would roll next if nothing else
    // drew from it.
    RandomGenerator game = Random::Generator();
    for (int dish = 0; dish < 10; ++dish) {
        // Raised directly and without stepping, so nothing but the cook's view can draw a number
        // in between. Ten dishes make a stray roll hard to miss.
        cook.OnStateChanged.Invoke(CookState::Cooking);
    }
    EXPECT_TRUE(AnimatorOf(*Get<People>().CookViews().at(0)).GetBool("Cook"));
    // Both generators are still in step only if the pose was chosen without the shared one.
    EXPECT_EQ(Random::Generator().Next(), game.Next());
}

} // namespace
} // namespace Game::FeaturesView
