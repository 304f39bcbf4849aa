/*
 * Sends simulated people and vehicles along the harbour's routes and fails where one leaves the
 * floor, enters an obstacle, does not arrive or strays from the length in the level tables. The
 * test loads three levels in turn, opens the supply chain and checks the vehicle routes, then
 * raises the number of cooks step by step and checks the layout for each. Walks are gathered by
 * the Send methods and run together by ExpectAllToArrive, which then empties the list, while
 * ExpectDrivable samples a route at once without running frames. Both judge positions with
 * IsClear.
 */
#include "app/harbour_test.h"
#include "definitions/global_levels_defs.h"
#include "engine/scene/scenes.h"
#include "view/production/production_points_view_controller.h"
#include "view/transport/transport_hubs_view.h"
#include "view/transport/transport_view_controller.h"

namespace Game::FeaturesView {
namespace {

using namespace Engine;
using Definitions::TransportType;

/// Whether the point lies within the footprint of an active shape of that kind.
template <typename Shape>
bool IsOver(Vector3 point) {
    // Kept across calls, since the check runs for each moving walker in each frame. An empty first
    // handle means that the shapes found earlier are gone, and the list is fetched again.
    static std::vector<Handle<Shape>> shapes;
    if (shapes.empty() || !shapes.front()) {
        const auto found = Scenes::FindAllOfType<Shape>(true);
        shapes.assign(found.begin(), found.end());
    }
    return std::ranges::any_of(shapes, [&](const Handle<Shape>& shape) {
        const NavBox box = shape->Box();
        // box[3] is the centre and box[0] and box[2] span whole sides, so the offset may project
        // to at most half a side. For a side of (4, 0, 0) the test reads 4 * dx <= 8, so dx may
        // reach 2. box[1] is left out, so height does not count here.
        const auto within = [&](Vector3 side) {
            return std::abs(glm::dot(point - Vector3(box[3]), side)) <= glm::dot(side, side) / 2;
        };
        // Activity is asked on each call, because a shape in the kept list may be switched on or
        // off later.
        return shape->IsActiveAndEnabled() && within(box[0]) && within(box[2]);
    });
}

// The height is tested separately because IsOver ignores it.
bool IsClear(Vector3 point) {
    return IsOver<NavFloor>(point) && !IsOver<NavObstacle>(point) && std::abs(point.y) < 0.01f;
}

class HarbourRoutesTest : public Testing::HarbourTest {
protected:
    // Sets off as soon as it is constructed. Body must stay declared before Mover, which is built
    // from it.
    struct Walker {
        Walker(const Transform& from, const Route& way)
            : Name(from.GetObject().Path() + " to " + way.back()->GetObject().Path()) {
            Body.SetPosition(from.Position());
            Mover.MoveByPath(PositionsOf(way), way.back()->Rotation(), 2.4f);
        }

        std::string Name;
        Transform& Body = Object::Create("Walker").GetTransform();
        NavMeshMover Mover{Body};
        std::optional<Vector3> Trespass;
    };

    void SendRound(const ManagerPoints& points) {
        // Closes the ring with the remainder: three points give the walks 0 to 1, 1 to 2 and 2 to
        // 0. No points give no walks.
        for (std::size_t index = 0; index < points.size(); ++index) {
            _walkers.emplace_back(points[index]->GetTransform(),
                                  Route{&points[(index + 1) % points.size()]->GetTransform()});
        }
    }

    void SendThrough(const RestaurantConfigurationView& layout) {
        const Route& queue = layout.EntranceQueuePoints();
        for (std::size_t index = 0; index < queue.size(); ++index) {
            _walkers.emplace_back(layout.VisitorSpawnPoint(), Route{queue[index]});
            // Moves up one place in the queue, say from index 3 to 2. The maximum keeps the
            // unsigned index from wrapping below zero, so index 0 leads to itself.
            _walkers.emplace_back(*queue[index], Route{queue[std::max<std::size_t>(index, 1) - 1]});
        }
        for (const auto& place : layout.CookPlaces()) {
            _walkers.emplace_back(*place->CookPoint, Route{place->FridgePoint});
            _walkers.emplace_back(*place->FridgePoint, Route{place->CookPoint});
            EXPECT_EQ(place->TablePoints.size(), 2);
            for (const auto& seat : place->TablePoints) {
                // Relies on the queue having at least one point.
                _walkers.emplace_back(*queue.front(), Route{seat});
                _walkers.emplace_back(layout.VisitorSpawnPoint(), Route{seat});
                _walkers.emplace_back(*seat, layout.LeavePathPoints());
            }
        }
        SendRound(layout.ChefWaypoints());
        SendRound(layout.CoChefWaypoints());
    }

    void ExpectAllToArrive() {
        // Twenty seconds in steps of a thirtieth, shared by the walkers; one that needs longer is
        // reported as unfinished.
        for (int frame = 0; frame < 20 * 30; ++frame) {
            _engine.Step(1, 1.0 / 30);
            for (Walker& walker : _walkers) {
                // A figure is judged only while it moves. A later trespass replaces an earlier
                // one, so the report shows the last.
                if (walker.Mover.IsMoving() && !IsClear(walker.Body.Position())) {
                    walker.Trespass = walker.Body.Position();
                }
            }
        }
        for (const Walker& walker : _walkers) {
            EXPECT_TRUE(walker.Mover.Finished()) << walker.Name;
            EXPECT_FALSE(walker.Trespass) << walker.Name << " at " << walker.Trespass->x << ", " << walker.Trespass->y
                                          << ", " << walker.Trespass->z;
        }
        _walkers.clear();
    }

    /// The figure must move about as fast as the tables say, or its feet and wheels slide.
    static void ExpectDrivable(const Route& route, NavAgentType type, int extraPoints, float tableLength) {
        // A route needs at least two points, or at() throws. The second names the route in failure
        // messages.
        SCOPED_TRACE(route.at(1)->GetObject().Path());
        Transform& body = Object::Create("Driver").GetTransform();
        ManagedNavMeshMover mover(body, type, true);
        mover.SetNewPath(PositionsOf(route), extraPoints);
        // A tenth either way is allowed: a table length of 50 accepts 45 to 55.
        EXPECT_NEAR(mover.PathLenght(), tableLength, tableLength / 10);
        EXPECT_LT(glm::distance(mover.CurrentPath().front(), route.front()->Position()), 0.3f);
        EXPECT_LT(glm::distance(mover.CurrentPath().back(), route.back()->Position()), 0.3f);
        for (int percent = 0; percent <= 100; ++percent) {
            // The cast comes before the division, which would otherwise yield 0 for each
            // percentage below 100.
            mover.SetPosition01Immediate(static_cast<float>(percent) / 100);
            ASSERT_TRUE(IsClear(body.Position())) << percent << "%";
        }
    }

    // Checks the way from the hub to the point and the way back, each against its own length. The
    // level map must list the point, because the found entry is used directly.
    static void ExpectRoutesTo(const ProductionPointView& point, const Definitions::LevelMapDef& map) {
        const auto& points = Get<FeaturesLogic::ProductionPointsLogicManager>();
        const bool bySea = points.GetProductionPointTransportType(point.Id()) == TransportType::Ship;
        const WaypointsHolder& holder = Scene().WaypointsHolder();
        const TwoSideWaypoints& ways = WaypointsHolder::Find(
            bySea ? holder.ProductionPointWaypointsOnWater() : holder.ProductionPointWaypointsOnGround(), point.Id());
        const auto& vehicles = Get<TransportViewController>();
        Transform& hub = bySea ? vehicles.GetShipHubPivotForIndex(0) : vehicles.GetTruckHubPivotForIndex(0);
        const auto lengths = std::ranges::find(map.ProductionPointPathsLenght, point.Id(),
                                               &Definitions::ProductionPointPathDef::ProductionPointId);
        ExpectDrivable(WaypointsHolder::Combine(ways.WaypointsTo, hub, point.PivotTransportPoint()),
                       NavAgentType::Vehicle, 0, lengths->HubToProductionPointPathLength);
        ExpectDrivable(WaypointsHolder::Combine(ways.WaypointsFrom, point.PivotTransportPoint(), hub),
                       NavAgentType::Vehicle, 0, lengths->ProductionPointToHubPathLength);
    }

private:
    // A deque does not move its elements when it grows at the end, so walkers stay where they were
    // built.
    std::deque<Walker> _walkers;
};

TEST_F(HarbourRoutesTest, EveryRouteOfEveryLayoutAndLevelCanBeTaken) {
    for (const int level : {1, 2, 3}) {
        SCOPED_TRACE(level);
        StartLevel(level);
        OpenSupplyChain();
        const auto& def = Get<FeaturesLogic::GlobalLevelLogicManager>().CurrentLevelDef();
        // Asking for the highest index, the number of trucks less one, shows that there is parking
        // for the last truck.
        EXPECT_NO_THROW(Get<TransportViewController>().GetTruckParkingPivotForIndex(
            static_cast<int>(def.Transport.TrucksHub.Transports.size()) - 1));

        const auto& points = Get<ProductionPointsViewController>().ProductionPointViews();
        EXPECT_EQ(points.size(), def.ProductionPoints.LevelProductionPoints.size());
        for (const auto& [id, point] : points) {
            ExpectRoutesTo(*point, def.LevelMap);
            // These walkers wait in the list and run together with those of the first layout
            // below.
            SendRound(point->ManagerWaypoints());
        }

        // Hiring only ever adds cooks, so the count must rise. One cook is expected to have a
        // layout of two places, three cooks one of four.
        for (int cooks = 1; cooks <= Restaurant().Cooks().MaxCooksCount(); cooks += 2) {
            HireCooks(cooks);
            EXPECT_EQ(Layout().CookPlaces().size(), cooks + 1);
            EXPECT_GE(Layout().EntranceQueuePoints().size(),
                      std::ranges::max(def.Restaurant.Visitors.QueueCapacityByReputationLevel));
            ExpectDrivable(Layout().CarriersPathToKitchen(), NavAgentType::Walker, 1, def.LevelMap.CarrierPathLength);
            ExpectDrivable(Layout().CarriersPathToWarehouse(), NavAgentType::Walker, 1, def.LevelMap.CarrierPathLength);
            SendThrough(Layout());
            ExpectAllToArrive();
        }
    }
}

} // namespace
} // namespace Game::FeaturesView
