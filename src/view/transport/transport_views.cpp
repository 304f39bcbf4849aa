/*
 * Shows a ship or truck where its simulation logic says it is. A state change picks the route or
 * the resting place, and a per-frame update then moves the figure along that route by the logic's
 * progress, so the view keeps no travel time of its own. Ships and trucks share this and differ in
 * what they take from their hub and in which set of routes they use.
 */
#include "view/transport/transport_views.h"

#include "core/events/subscribe_aggregator.h"
#include "core/injection/dependency_scope.h"
#include "engine/scene/component_registry.h"
#include "logic/stations/simulation.h"
#include "logic/transport/transport_logic.h"
#include "view/production/production_points_view_controller.h"
#include "view/transport/transport_hubs_view.h"
#include "view/world/main_level_scene_installer.h"
#include "view/world/world_space_interactive.h"

namespace Game::FeaturesView {

using FeaturesData::TransportState;

NERILO_REGISTER_COMPONENT(ShipTransportView)
NERILO_REGISTER_COMPONENT(TruckTransportView)

void BaseTransportView::Init(FeaturesLogic::TransportLogic& logic, TransportHubView& hub, int index,
                             std::function<void()> onClick) {
    InitActor();
    const auto& scope = Core::DependencyScope::Game();
    scope.Inject(_pointViews);
    _waypointsHolder = &scope.Resolve<MainLevelSceneInstaller>().WaypointsHolder();
    _worldSpaceInteractive->Init(WhileActing(std::move(onClick)));
    _managedNavMeshMover.emplace(GetTransform(), NavMeshQueryFilters::TransportNavMeshFilter, true);
    _logic = &logic;
    _transformHubPivot = &hub.GetHubPivotForIndex(index);
    TakeHub(hub, index);

    // An outward route starts from wherever the figure stands.
    GetTransform().SetPosition(_transformHubPivot->Position());
    _subscriptions->ListenGameEvent(logic.OnStateChanged, this, &BaseTransportView::HandleStateChanged);
    // Called once by hand, because a restored transport may already be under way and no event
    // would announce its present state. The logic, mover and hub pivot must be set by now.
    HandleStateChanged(logic.State());
    EveryFrame([this] { UpdateState(); });
}

void BaseTransportView::HandleStateChanged(TransportState state) {
    switch (state) {
    case TransportState::Idle:
        GetTransform().SetPosition(_transformHubPivot->Position());
        break;
    case TransportState::GoToProductionPoint:
        SetOutwardPath();
        break;
    case TransportState::GoToWarehouse:
        // The path has to be set first, as the figure is then moved to its front. A transport
        // restored on its way home was placed at the hub by Init and would otherwise start from
        // there.
        SetHomewardPath();
        GetTransform().SetPosition(_managedNavMeshMover->CurrentPath().front());
        break;
    case TransportState::WaitForIngredientsLoad:
        SetOutwardPath();
        // Progress 1 puts the figure at the end of the outward path, which is the loading point,
        // even if it was restored in this state and never drove there.
        _managedNavMeshMover->SetPosition01Immediate(1);
        break;
    case TransportState::WaitForIngredientsUnload:
        // The figure stays where it is: at the end of the homeward path, or at the hub pivot where
        // Init put it.
        break;
    default:
        FeaturesLogic::ThrowOutOfRange("state");
    }
}

void BaseTransportView::UpdateState() {
    if (_logic->State() == TransportState::GoToProductionPoint || _logic->State() == TransportState::GoToWarehouse) {
        // Progress past the end is held at the end, so 1.04 counts as 1.
        _managedNavMeshMover->SetPosition01(Engine::Clamp01(_logic->GetPathProgress01()),
                                            _logic->GetTransportMoveSpeed());
    }
}

void BaseTransportView::SetOutwardPath() {
    const Route route = WaypointsHolder::Combine(OrderWaypoints().WaypointsTo, GetTransform(), LoadingPoint());
    _managedNavMeshMover->SetNewPath(PositionsOf(route), 0);
}

void BaseTransportView::SetHomewardPath() {
    // Starts from the loading point and not from the figure, so the route does not depend on where
    // the figure stands.
    const Route route = WaypointsHolder::Combine(OrderWaypoints().WaypointsFrom, LoadingPoint(), *_transformHubPivot);
    _managedNavMeshMover->SetNewPath(PositionsOf(route), 0);
}

const TwoSideWaypoints& BaseTransportView::OrderWaypoints() const {
    return WaypointsHolder::Find(Routes(*_waypointsHolder), _logic->GetProductionPointId());
}

Engine::Transform& BaseTransportView::LoadingPoint() const {
    // The production point's view must already exist when a route is set, which for a restored
    // transport can be during its Init.
    return _pointViews->ProductionPointViews().at(_logic->GetProductionPointId())->PivotTransportPoint();
}

// A ship takes only the rotation from its hub here; its position is set in Init.
void ShipTransportView::TakeHub(const TransportHubView& hub, int index) {
    GetTransform().SetRotation(hub.GetHubPivotForIndex(index).Rotation());
}

void TruckTransportView::TakeHub(const TransportHubView& hub, int index) {
    _transformParkingPivot = &hub.GetParkingPivotForIndex(index);
}

} // namespace Game::FeaturesView
