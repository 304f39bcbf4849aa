/*
 * Joins stored waypoints to their two end points, and finds a production point's pair of routes by
 * its id.
 */
#include "view/transport/waypoints_holder.h"

#include "engine/scene/component_registry.h"

namespace Game::FeaturesView {

NERILO_REGISTER_COMPONENT(WaypointsHolder)

Route WaypointsHolder::Combine(const Route& waypoints, Engine::Transform& startPoint, Engine::Transform& endPoint) {
    // Waypoints A and B give start, A, B, end. With no waypoints the route is just the two ends.
    Route route{&startPoint};
    route.insert(route.end(), waypoints.begin(), waypoints.end());
    route.emplace_back(&endPoint);
    return route;
}

const TwoSideWaypoints& WaypointsHolder::Find(const std::vector<TwoSideWaypoints>& routes, const std::string& pointId) {
    const auto found = std::ranges::find(routes, pointId, &TwoSideWaypoints::ProductionPointId);
    if (found == routes.end()) {
        throw Engine::InvalidOperationException("The scene has no route to {}", pointId);
    }
    return *found;
}

} // namespace Game::FeaturesView
