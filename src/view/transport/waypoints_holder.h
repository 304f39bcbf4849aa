#pragma once

#include "engine/scene/child_list.h"
#include "view/movers/route.h"

namespace Game::FeaturesView {

/// The points between a hub and a production point, there and back.
struct TwoSideWaypoints {
    std::string ProductionPointId;
    Engine::ChildList<Engine::Transform> WaypointsTo;
    Engine::ChildList<Engine::Transform> WaypointsFrom;

    NERILO_RECORD(TwoSideWaypoints, ProductionPointId, WaypointsTo, WaypointsFrom)
};

/// The scene's roads and sea lanes.
class WaypointsHolder : public Engine::Component {
public:
    static Route Combine(const Route& waypoints, Engine::Transform& startPoint, Engine::Transform& endPoint);
    /// Throws when none of them leads to the point.
    static const TwoSideWaypoints& Find(const std::vector<TwoSideWaypoints>& routes, const std::string& pointId);

    const Route& HubToParking() const { return _hubToParking; }
    const std::vector<TwoSideWaypoints>& ProductionPointWaypointsOnGround() const {
        return _productionPointWaypointsOnGround;
    }
    const std::vector<TwoSideWaypoints>& ProductionPointWaypointsOnWater() const {
        return _productionPointWaypointsOnWater;
    }

private:
    Route _hubToParking;
    std::vector<TwoSideWaypoints> _productionPointWaypointsOnGround;
    std::vector<TwoSideWaypoints> _productionPointWaypointsOnWater;

    NERILO_FIELDS(WaypointsHolder, Engine::Component, _hubToParking, _productionPointWaypointsOnGround,
                  _productionPointWaypointsOnWater)
};

} // namespace Game::FeaturesView
