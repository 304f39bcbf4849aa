/*
 * Hands the scene's places and routes to the figures that move in it. A RestaurantView lists its
 * layouts, each paired with a number of cooks; a layout leads to the cooks' places, the carriers'
 * routes and the managers' points. Carriers and cooks hold on to the layout data they were given,
 * so on a change of layout each has to be given the new one.
 */
#pragma once

#include "engine/scene/child_list.h"
#include "view/movers/route.h"
#include "view/restaurant/manager_view.h"

namespace Engine {
class NavMeshSurface;
}

namespace Game::FeaturesView {

class WorldSpaceInteractive;

/// Where one cook works, and where that cook's guests sit.
class CookPlaceView : public Engine::Component {
public:
    // A cook is placed here when a layout is set, and comes back here to cook, to deliver and to
    // wait for orders.
    Engine::Handle<Engine::Transform> CookPoint;
    // CookView walks here for ingredients; a waiting cook within about 0.71 of it does not walk
    // again.
    Engine::Handle<Engine::Transform> FridgePoint;
    std::vector<Engine::Handle<Engine::Transform>> TablePoints;

    NERILO_FIELDS(CookPlaceView, Engine::Component, CookPoint, FridgePoint, TablePoints)
};

/// One layout of the restaurant, with all the points that people move between.
class RestaurantConfigurationView : public Engine::Component {
public:
    const Engine::Transform& VisitorSpawnPoint() const { return *_pivotVisitorSpawnPoint; }
    /// The head of the queue first.
    const Route& EntranceQueuePoints() const { return _entranceQueuePoints; }
    const Route& LeavePathPoints() const { return _leavePathPoints; }
    // A carrier's progress from 0 to 1 runs along this route, which it also keeps while it waits
    // to unload.
    const Route& CarriersPathToKitchen() const { return _carriersPathToKitchen; }
    const Route& CarriersPathToWarehouse() const { return _carriersPathToWarehouse; }
    /// By cook.
    const std::vector<Engine::Handle<CookPlaceView>>& CookPlaces() const { return _cookPlaces; }
    // ManagerView takes its points by value and throws on an empty list, so a layout that serves a
    // manager needs at least one.
    const ManagerPoints& ChefWaypoints() const { return _chefWaypoints; }
    const ManagerPoints& CoChefWaypoints() const { return _coChefWaypoints; }
    WorldSpaceInteractive& InteractiveKitchen() const { return *_interactiveKitchen; }
    const std::vector<Engine::Handle<WorldSpaceInteractive>>& InteractiveFridges() const { return _interactiveFridges; }
    // The handle is not dereferenced here, unlike the spawn point's, so callers should be ready
    // for null.
    Engine::Transform* PivotCameraTargetCooks() const { return _pivotCameraTargetCooks.Get(); }
    Engine::Transform* PivotCameraTargetFridges() const { return _pivotCameraTargetFridges.Get(); }
    Engine::Transform* PivotCameraTargetCarriers() const { return _pivotCameraTargetCarriers.Get(); }

private:
    Engine::Handle<Engine::Transform> _pivotVisitorSpawnPoint;
    Engine::ChildList<Engine::Transform> _entranceQueuePoints;
    Engine::ChildList<Engine::Transform> _leavePathPoints;
    Engine::ChildList<Engine::Transform> _carriersPathToKitchen;
    // A list of its own, not the reverse of the route to the kitchen, so an end that moves has to
    // be changed in both.
    Engine::ChildList<Engine::Transform> _carriersPathToWarehouse;
    // The order matters, as a cook's id is the index of its place.
    Engine::ChildList<CookPlaceView> _cookPlaces;
    Engine::ChildList<ManagerPointView> _chefWaypoints;
    Engine::ChildList<ManagerPointView> _coChefWaypoints;
    Engine::Handle<WorldSpaceInteractive> _interactiveKitchen;
    std::vector<Engine::Handle<WorldSpaceInteractive>> _interactiveFridges;
    Engine::Handle<Engine::Transform> _pivotCameraTargetCooks;
    Engine::Handle<Engine::Transform> _pivotCameraTargetFridges;
    Engine::Handle<Engine::Transform> _pivotCameraTargetCarriers;

    NERILO_FIELDS(RestaurantConfigurationView, Engine::Component, _pivotVisitorSpawnPoint, _entranceQueuePoints,
                  _leavePathPoints, _carriersPathToKitchen, _carriersPathToWarehouse, _cookPlaces, _chefWaypoints,
                  _coChefWaypoints, _interactiveKitchen, _interactiveFridges, _pivotCameraTargetCooks,
                  _pivotCameraTargetFridges, _pivotCameraTargetCarriers)
};

// CooksCount is set separately, not counted from the places. A count of 3 needs places 0, 1 and 2
// in the layout, or the lookup in CookView throws.
struct RestaurantConfigurationContainer {
    /// The most cooks that the layout holds.
    int CooksCount = 0;
    Engine::Handle<RestaurantConfigurationView> ConfigurationView;

    NERILO_RECORD(RestaurantConfigurationContainer, CooksCount, ConfigurationView)
};

/// The restaurant in the level's scene. One of its layouts is active at a time.
class RestaurantView : public Engine::Component {
public:
    /// In the order in which they are tried.
    const std::vector<RestaurantConfigurationContainer>& Configurations() const { return _configurations; }
    Engine::Object& PivotManagerChef() const { return *_pivotManagerChef; }
    Engine::Object& PivotManagerCoChef() const { return *_pivotManagerCoChef; }

    /// Switches that layout on and the others off.
    void ShowConfiguration(const RestaurantConfigurationView& layout);
    void BakeNavMesh();

private:
    std::vector<RestaurantConfigurationContainer> _configurations;
    Engine::Handle<Engine::Object> _pivotManagerChef;
    Engine::Handle<Engine::Object> _pivotManagerCoChef;
    Engine::Handle<Engine::NavMeshSurface> _navMeshSurface;

    NERILO_FIELDS(RestaurantView, Engine::Component, _configurations, _pivotManagerChef, _pivotManagerCoChef,
                  _navMeshSurface)
};

} // namespace Game::FeaturesView
