#pragma once

#include "view/movers/level_actor.h"
#include "view/movers/managed_nav_mesh_mover.h"
#include "view/transport/waypoints_holder.h"

namespace Game::FeaturesData {
enum class TransportState;
}
namespace Game::FeaturesLogic {
class TransportLogic;
}

namespace Game::FeaturesView {

class ProductionPointsViewController;
class TransportHubView;
class WorldSpaceInteractive;

/// A vehicle's figure. It only follows its logic's progress, so its pace comes from the tables' path lengths.
class BaseTransportView : public LevelActor {
public:
    /// It stands on the hub's pivot for its index until the logic sends it off.
    void Init(FeaturesLogic::TransportLogic& logic, TransportHubView& hub, int index, std::function<void()> onClick);

private:
    /// Those that this kind of vehicle can take.
    virtual const std::vector<TwoSideWaypoints>& Routes(const WaypointsHolder& holder) const = 0;
    /// What else this kind takes from its hub when it is set up.
    virtual void TakeHub(const TransportHubView& hub, int index) = 0;

    void HandleStateChanged(FeaturesData::TransportState state);
    void UpdateState();
    void SetOutwardPath();
    void SetHomewardPath();
    const TwoSideWaypoints& OrderWaypoints() const;
    Engine::Transform& LoadingPoint() const;

    ProductionPointsViewController* _pointViews = nullptr;
    Engine::Handle<WorldSpaceInteractive> _worldSpaceInteractive;

    FeaturesLogic::TransportLogic* _logic = nullptr;
    Engine::Handle<WaypointsHolder> _waypointsHolder;
    Engine::Handle<Engine::Transform> _transformHubPivot;
    std::optional<ManagedNavMeshMover> _managedNavMeshMover;

    NERILO_FIELDS(BaseTransportView, LevelActor, _worldSpaceInteractive)
};

class ShipTransportView : public BaseTransportView {
    const std::vector<TwoSideWaypoints>& Routes(const WaypointsHolder& holder) const override {
        return holder.ProductionPointWaypointsOnWater();
    }
    /// It lies along the quay.
    void TakeHub(const TransportHubView& hub, int index) override;

    NERILO_FIELDS(ShipTransportView, BaseTransportView)
};

class TruckTransportView : public BaseTransportView {
    const std::vector<TwoSideWaypoints>& Routes(const WaypointsHolder& holder) const override {
        return holder.ProductionPointWaypointsOnGround();
    }
    /// It keeps the way its template faces, and has a place of its own in the yard.
    void TakeHub(const TransportHubView& hub, int index) override;

    /// No state sends a truck there yet: an idle one waits on the hub's pivot like the others.
    Engine::Handle<Engine::Transform> _transformParkingPivot;

    NERILO_FIELDS(TruckTransportView, BaseTransportView)
};

} // namespace Game::FeaturesView
