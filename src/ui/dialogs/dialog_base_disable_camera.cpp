#include "ui/dialogs/dialog_base_disable_camera.h"

#include "core/injection/dependency_scope.h"
#include "view/camera/camera_controller.h"

namespace Ui {
namespace {

void SetSceneDrawn(bool drawn) {
    // The application's teardown may have unbound the camera before it closes the dialogs.
    if (auto* camera = Core::DependencyScope::Game().TryResolve<Game::FeaturesView::CameraController>()) {
        camera->SetCameraRenderingEnabled(drawn);
    }
}

} // namespace

void DialogBaseDisableCamera::OnShowAnimationCompleted() {
    SetSceneDrawn(false);
}

void DialogBaseDisableCamera::HandleCloseClicked() {
    SetSceneDrawn(true);
    DialogBase::HandleCloseClicked();
}

void DialogBaseDisableCamera::CustomUninit() {
    // It may be closed with its whole layer, without a click.
    SetSceneDrawn(true);
    DialogBase::CustomUninit();
}

} // namespace Ui
