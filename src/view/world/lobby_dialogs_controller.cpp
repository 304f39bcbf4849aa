/*
 * Turns taps on stations, menu buttons and the ground into changes of one slot, _currentDialog.
 * Restaurant and warehouse taps work as a toggle: they close an open dialog and stop, or else open
 * their own. A production point's tap replaces the open dialog or gives it new data. Taps on the
 * map also slide the camera when the station has a target for it.
 */
#include "view/world/lobby_dialogs_controller.h"

#include "core/injection/dependency_scope.h"
#include "logic/stations/simulation.h"
#include "ui/dialogs/production/dialog_upgrade_production_point.h"
#include "ui/dialogs/restaurant/dialog_restaurant.h"
#include "ui/dialogs/warehouse/dialog_warehouse_and_transport.h"
#include "ui/framework/view_builder_manager.h"
#include "view/camera/camera_controller.h"
#include "view/production/production_points_view_controller.h"
#include "view/restaurant/restaurant_view_controller.h"
#include "view/transport/warehouse_view_controller.h"
#include "view/world/game_screens_controller.h"
#include "view/world/main_level_scene_installer.h"
#include "view/world/world_space_interactive.h"

namespace Game::FeaturesView {

using Ui::DialogRestaurantState;
using Ui::DialogWarehouseAndTransportState;

void LobbyDialogsController::Init() {
    auto& scope = Core::DependencyScope::Game();
    scope.Inject(_viewBuilder, _gameScreensController, _cameraController, _productionPointsViewController,
                 _restaurantViewController, _warehouseViewController, _subscribeAggregator);
    _subscribeAggregator->ListenGameEvent(_productionPointsViewController->OnProductionPointClicked, this,
                                          &LobbyDialogsController::HandleProductionPointClicked);
    // Listeners of OnLobbyDialogChanged hear None for each drag event, even with no dialog open,
    // so they must bear repeats.
    _subscribeAggregator->ListenGameEvent(_cameraController->CameraInputListener().Drag, this,
                                          &LobbyDialogsController::HandleEmptyClick);
    _ground = &scope.Resolve<MainLevelSceneInstaller>().MainPlaneInteractive();
    _ground->Init([this] { HandleEmptyClick(); });
}

void LobbyDialogsController::Uninit() {
    _subscribeAggregator->ClearSubscriptions();
    // The ground belongs to the scene and not to this controller, so the handle is tested before
    // use.
    if (_ground) {
        _ground->Uninit();
    }
}

void LobbyDialogsController::ProcessClickRestaurantButton() {
    // Any open dialog counts, not just the restaurant's. With a production point's dialog open,
    // the first press closes that one and the second shows the restaurant.
    if (!TryCloseCurrentDialog()) {
        _currentDialog = _viewBuilder->ShowRestaurant();
    }
}

void LobbyDialogsController::ProcessClickWarehouseAndTransportButton() {
    if (!TryCloseCurrentDialog()) {
        _currentDialog = _viewBuilder->ShowWarehouseAndTransport();
    }
}

void LobbyDialogsController::ProcessClickRestaurantMap(DialogRestaurantState state) {
    if (TryCloseCurrentDialog()) {
        return;
    }
    if (const Engine::Transform* target = CameraTargetOf(state)) {
        ScrollCameraTo(*target);
    }
    _currentDialog = _viewBuilder->ShowRestaurant(state);
}

void LobbyDialogsController::ProcessClickWarehouseAndTransportMap(DialogWarehouseAndTransportState state) {
    if (TryCloseCurrentDialog()) {
        return;
    }
    // A null target leaves the camera where it is, and the dialog opens all the same.
    if (const Engine::Transform* target = CameraTargetOf(state)) {
        ScrollCameraTo(*target);
    }
    _currentDialog = _viewBuilder->ShowWarehouseAndTransport(state);
}

// An id that has no view makes the lookup throw before the open dialog or the camera is touched.
void LobbyDialogsController::HandleProductionPointClicked(const std::string& productionPointId) {
    // Looked up first: the id may be the open dialog's own, which is about to change.
    const auto view = _productionPointsViewController->ProductionPointViews().at(productionPointId);
    // An upgrade dialog that is already open stays and just gets the new id, so going from point
    // to point raises no event.
    if (const auto open = _currentDialog.As<Ui::DialogUpgradeProductionPoint>()) {
        open->SetData(productionPointId);
    } else {
        _viewBuilder->CloseDialog(_currentDialog);
        // The dialog gets a way back into this method. When it moves to a neighbour, it is itself
        // the open dialog, so the branch above gives it the new id and the camera follows.
        _currentDialog = _viewBuilder->ShowUpgradeProductionPoint(
            productionPointId, [this](const std::string& neighbour) { HandleProductionPointClicked(neighbour); });
        // None, because the menu's buttons include none for production points.
        OnLobbyDialogChanged.Invoke(LobbyMenuButtonType::None);
    }
    ScrollCameraTo(view->GetTransform());
}

void LobbyDialogsController::HandleEmptyClick() {
    // The exchange empties the slot before CloseDialog runs, so anything that the closing sets off
    // already finds no current dialog.
    _viewBuilder->CloseDialog(std::exchange(_currentDialog, nullptr));
    OnLobbyDialogChanged.Invoke(LobbyMenuButtonType::None);
}

bool LobbyDialogsController::TryCloseCurrentDialog() {
    if (!_currentDialog) {
        return false;
    }
    // Closing this way also raises the event. Callers that get true must open nothing more, or the
    // toggle would be lost.
    HandleEmptyClick();
    return true;
}

void LobbyDialogsController::ScrollCameraTo(const Engine::Transform& target) const {
    constexpr float Seconds = 1;
    // Brings the target to the lobby's focus point instead of a fixed spot, over one second. It
    // reads that point from the lobby's screen, which must therefore be open.
    _cameraController->ScrollToNoZoomScreenPosition(
        target.Position(), _gameScreensController->GetCameraTargetFocusScreenPosition(), Seconds, {}, true);
}

const Engine::Transform* LobbyDialogsController::CameraTargetOf(DialogRestaurantState state) const {
    switch (state) {
    case DialogRestaurantState::Cooks:
        return _restaurantViewController->PivotCameraTargetCooks();
    case DialogRestaurantState::Fridges:
        return _restaurantViewController->PivotCameraTargetFridges();
    }
    // Reached only with a value outside the enum's listed states. A new state needs a case of its
    // own above.
    FeaturesLogic::ThrowOutOfRange("state");
}

const Engine::Transform* LobbyDialogsController::CameraTargetOf(DialogWarehouseAndTransportState state) const {
    switch (state) {
    case DialogWarehouseAndTransportState::Warehouse:
        return _warehouseViewController->PivotCameraTarget();
    // These have no pivot here, so the caller skips the scroll and just opens the dialog in that
    // state.
    case DialogWarehouseAndTransportState::Carriers:
    case DialogWarehouseAndTransportState::Trucks:
    case DialogWarehouseAndTransportState::Boats:
        return nullptr;
    }
    FeaturesLogic::ThrowOutOfRange("state");
}

} // namespace Game::FeaturesView
