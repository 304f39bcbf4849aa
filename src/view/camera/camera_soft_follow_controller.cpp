/*
 * Plays a camera move from its definition: waits out the delay, waits until the target can be
 * found, and then hands the camera controller a function that gives the target's current position.
 * Each move runs as a coroutine of its own.
 */
#include "view/camera/camera_soft_follow_controller.h"

#include "core/injection/dependency_scope.h"
#include "definitions/vector_extensions.h"
#include "engine/scene/transform.h"
#include "tutorial/hard_tutorial_aggregator.h"
#include "view/camera/camera_controller.h"

namespace Game::FeaturesView {

using namespace Engine;

void CameraSoftFollowController::Init() {
    Core::DependencyScope::Game().Inject(_cameraController, _hardTutorialAggregator, _processAggregator);
}

void CameraSoftFollowController::StartFollow(const Definitions::CameraZoomAndFollowProcessDef& def) {
    // ZoomAndFollow takes the definition by value, because it goes on running after this call has
    // returned.
    _processAggregator->RegisterCoroutine(ZoomAndFollow(def));
}

Routine CameraSoftFollowController::ZoomAndFollow(Definitions::CameraZoomAndFollowProcessDef def) {
    if (def.StartDelay > 0) {
        co_yield Core::CoroutineSystemWaitForSeconds(def.StartDelay);
    }
    Handle<Transform> target;
    // With UsePosition the loop is skipped and the handle stays empty, so the function below keeps
    // returning def.Position.
    while (!def.UsePosition && !(target = _hardTutorialAggregator->TryResolveId<Transform>(def.TargetId))) {
        co_yield NextFrame;
    }
    // A target that goes, such as a visitor who leaves, is followed to where it was last.
    const auto position = [target, last = VectorExtensions::ToVector3(def.Position)]() mutable {
        return last = target ? target->Position() : last;
    };
    if (def.PreventInterruption) {
        _cameraController->StartFollow(position, def.ZoomValue, def.ZoomTime, def.FollowTime);
    } else {
        _cameraController->StartSoftFollow(position, def.ZoomValue, def.ZoomTime, def.FollowTime);
    }
    // Keeps the coroutine going as long as the move: a zoom of 1 second and a follow of 3 make 4.
    co_yield Core::CoroutineSystemWaitForSeconds(def.ZoomTime + def.FollowTime);
}

} // namespace Game::FeaturesView
