#pragma once

#include "engine/scene/child_list.h"
#include "view/movers/route.h"

namespace Game::FeaturesView {

/// Where a fleet unloads, and where its idle vehicles stand.
class TransportHubView : public Engine::Component {
public:
    /// All vehicles share the first.
    Engine::Transform& GetHubPivotForIndex(int /*index*/) const { return *_hubPivots.at(0); }
    Engine::Transform& GetParkingPivotForIndex(int index) const { return *_parkingPivots.at(index); }

private:
    std::vector<Engine::Handle<Engine::Transform>> _hubPivots;
    Engine::ChildList<Engine::Transform> _parkingPivots;

    NERILO_FIELDS(TransportHubView, Engine::Component, _hubPivots, _parkingPivots)
};

/// The quay and the truck yard.
class TransportHubsView : public Engine::Component {
public:
    TransportHubView& ShipsHub() const { return *_shipsHubView; }
    TransportHubView& TrucksHub() const { return *_trucksHubView; }

private:
    Engine::Handle<TransportHubView> _shipsHubView;
    Engine::Handle<TransportHubView> _trucksHubView;

    NERILO_FIELDS(TransportHubsView, Engine::Component, _shipsHubView, _trucksHubView)
};

} // namespace Game::FeaturesView
