/*
 * Creates the figures of the unlocked ships and trucks and connects each to its simulation logic,
 * its hub and the dialog that a tap opens. Init reads the level's definition and the scene's hubs,
 * builds what is already unlocked and then subscribes, so later unlocks take the same path through
 * CreateShip or CreateTruck. Both end in CreateView, which differs only by the map, fleet
 * definition and hub it is given.
 */
#include "view/transport/transport_view_controller.h"

#include "core/events/subscribe_aggregator.h"
#include "core/injection/dependency_scope.h"
#include "core/resources/resource_manager.h"
#include "definitions/constants_defs.h"
#include "definitions/global_levels_defs.h"
#include "engine/scene/template.h"
#include "logic/transport/transports_logic_manager.h"
#include "tutorial/hard_tutorial_aggregator.h"
#include "ui/dialogs/warehouse/dialog_warehouse_and_transport.h"
#include "view/transport/transport_hubs_view.h"
#include "view/world/lobby_dialogs_controller.h"
#include "view/world/main_level_scene_installer.h"

namespace Game::FeaturesView {

using namespace Definitions;

void TransportViewController::Init() {
    const auto& scope = Core::DependencyScope::Game();
    scope.Inject(_subscriptions, _transports, _resources, _lobbyDialogs, _tutorialTargets);
    // Set together with the hubs before the loops, because CreateShip and CreateTruck dereference
    // both.
    _defOnLevel = &FeaturesLogic::InstalledLevel::Current().Def->Transport;
    _hubs = &scope.Resolve<MainLevelSceneInstaller>().TransportHubsView();

    for (int index = 0; index < _transports->GetUnlockedTransportCount(TransportType::Ship); ++index) {
        CreateShip(index);
    }
    for (int index = 0; index < _transports->GetUnlockedTransportCount(TransportType::Truck); ++index) {
        CreateTruck(index);
    }
    _subscriptions->ListenGameEvent(_transports->OnShipUnlocked, this, &TransportViewController::CreateShip);
    _subscriptions->ListenGameEvent(_transports->OnTruckUnlocked, this, &TransportViewController::CreateTruck);
}

void TransportViewController::Uninit() {
    _tutorialTargets->Unbind(this);
    _subscriptions->ClearSubscriptions();
    UninitAll(_shipViews);
    UninitAll(_truckViews);
}

// The hub ignores the index for this pivot and returns its first one, so all ships share it. The
// same holds for the trucks' hub pivot, while parking pivots do depend on the index.
Engine::Transform& TransportViewController::GetShipHubPivotForIndex(int index) const {
    return _hubs->ShipsHub().GetHubPivotForIndex(index);
}

Engine::Transform& TransportViewController::GetTruckHubPivotForIndex(int index) const {
    return _hubs->TrucksHub().GetHubPivotForIndex(index);
}

Engine::Transform& TransportViewController::GetTruckParkingPivotForIndex(int index) const {
    return _hubs->TrucksHub().GetParkingPivotForIndex(index);
}

void TransportViewController::CreateShip(int index) {
    CreateView(_shipViews, DefOnLevel().ShipsHub, _hubs->ShipsHub(), index);
    // Only the first ship is a tutorial target, and it is bound after CreateView has put it in the
    // map.
    if (index == 0) {
        _tutorialTargets->Bind(this, _shipViews.at(0)->GetTransform(), HardTutorialElements::TransformFirstShip, false);
    }
}

void TransportViewController::CreateTruck(int index) {
    CreateView(_truckViews, DefOnLevel().TrucksHub, _hubs->TrucksHub(), index);
}

void TransportViewController::CreateView(Views& views, const TransportHubDef& fleet, TransportHubView& hub, int index) {
    // The type comes from the fleet's definition and not from the map, so the definition passed in
    // must match `views`. It selects the logic, the tab opened by a tap and the type in the event.
    const TransportType type = fleet.TransportType;
    auto& view = Engine::Instantiate(*_resources->LoadResourcePreloaded<Engine::Template>(fleet.Prefab))
                     .GetComponent<BaseTransportView>();
    // Stored before the event below is sent, so a listener can look the view up by its index.
    views[index] = &view;
    view.Init(_transports->GetTransportLogic(type, index), hub, index, [this, type] { HandleTransportClicked(type); });
    OnTransportViewCreated.Invoke(type, index);
}

void TransportViewController::HandleTransportClicked(TransportType type) {
    using Tab = Ui::DialogWarehouseAndTransportState;
    // Any type other than a ship opens the trucks' tab, so a further transport type would need its
    // own case.
    _lobbyDialogs->ProcessClickWarehouseAndTransportMap(type == TransportType::Ship ? Tab::Boats : Tab::Trucks);
}

} // namespace Game::FeaturesView
