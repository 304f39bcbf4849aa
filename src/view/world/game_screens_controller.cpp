/*
 * Replaces whatever is on the screen with the lobby's views, and keeps their handles for other
 * code to ask for.
 */
#include "view/world/game_screens_controller.h"

#include "core/injection/dependency_scope.h"
#include "engine/ui/rect_transform.h"
#include "ui/dialogs/currencies_header/dialog_currencies_header.h"
#include "ui/framework/view_builder_manager.h"
#include "ui/on_scene/screen_on_scene_widgets.h"
#include "ui/screens/lobby/screen_lobby.h"

namespace Game::FeaturesView {

void GameScreensController::Init() {
    Core::DependencyScope::Game().Inject(_viewBuilder);
}

void GameScreensController::OpenLobby() {
    _viewBuilder->CloseAllDialogsAndScreens();
    _screenOnSceneWidgets = _viewBuilder->ShowScreenOnSceneWidgets();
    _screenLobby = _viewBuilder->ShowScreenLobby();
    _currenciesHeader = _viewBuilder->ShowCurrenciesHeader();
    SetCurrenciesHeaderActive(true);
    // Raised last, so that listeners find all three handles set and the currencies already shown.
    OnLobbyOpened.Invoke();
}

void GameScreensController::SetCurrenciesHeaderActive(bool active) const {
    // Without a header the call does nothing and isn't remembered; OpenLobby turns the currencies
    // on in any case.
    if (_currenciesHeader) {
        _currenciesHeader->SetCurrenciesActive(active);
    }
}

Engine::Vector2 GameScreensController::GetCameraTargetFocusScreenPosition() const {
    // The lobby must have been opened before this is called.
    return _screenLobby->CameraTargetFocusRect().Position();
}

} // namespace Game::FeaturesView
