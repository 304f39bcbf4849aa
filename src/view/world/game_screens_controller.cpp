#include "view/world/game_screens_controller.h"

#include "core/injection/dependency_scope.h"
#include "engine/ui/rect_transform.h"
#include "ui/framework/view_builder_manager.h"
#include "ui/on_scene/screen_on_scene_widgets.h"

namespace Game::FeaturesView {

void GameScreensController::Init() {
    Core::DependencyScope::Game().Inject(_viewBuilder);
}

void GameScreensController::OpenLobby() {
    _viewBuilder->CloseAllDialogsAndScreens();
    SetCurrenciesHeaderActive(true);
    OnLobbyOpened.Invoke();
}

void GameScreensController::SetCurrenciesHeaderActive(bool active) const {
    if (_currenciesHeader) {
        (void)active;
    }
}

Engine::Vector2 GameScreensController::GetCameraTargetFocusScreenPosition() const {
    return {};
}

} // namespace Game::FeaturesView
