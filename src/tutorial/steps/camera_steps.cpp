// The steps that move the camera. None waits for it to arrive.

#include "definitions/vector_extensions.h"
#include "engine/scene/transform.h"
#include "tutorial/steps/step_processor.h"
#include "view/camera/camera_controller.h"
#include "view/camera/camera_soft_follow_controller.h"

namespace Game::HardTutorials {
namespace {

using namespace Definitions;

// Two independent settings pick one of four calls: a ZoomTime other than 0 makes the move a timed
// one, and UseDistanceToPoint decides whether DistanceToPoint is passed on. With ZoomTime 0 and
// UseDistanceToPoint set, for instance, it is ScrollToImmediate with the distance. The step is a
// template parameter because two unrelated definitions share these field names.
void MoveCamera(const auto& step, Engine::Vector3 target) {
    auto& camera = Core::DependencyScope::Game().Resolve<FeaturesView::CameraController>();
    if (step.ZoomTime != 0 && step.UseDistanceToPoint) {
        camera.ScrollTo(target, step.DistanceToPoint, step.ZoomTime);
    } else if (step.ZoomTime != 0) {
        camera.ScrollToNoZoom(target, step.ZoomTime);
    } else if (step.UseDistanceToPoint) {
        camera.ScrollToImmediate(target, step.DistanceToPoint);
    } else {
        camera.ScrollToNoZoomImmediate(target);
    }
}

struct CameraZoomAndFollowTutorialStepProcessor final : StepProcessor<CameraZoomAndFollowTutorialStepDef> {
    using StepProcessor::StepProcessor;

    std::string AnalyticsName() const override { return "StartZoomAndFollow_" + _step.ZoomAndFollow.TargetId; }

    Engine::Routine Process() override {
        Resolve<FeaturesView::CameraSoftFollowController>().StartFollow(_step.ZoomAndFollow);
        // The wait counts off FollowTime and does not ask the controller how far the camera has
        // come. Without it the next step starts while the camera still follows.
        if (_step.WaitForCompletion) {
            co_yield Core::CoroutineSystemWaitForSeconds(_step.ZoomAndFollow.FollowTime);
        }
    }
};
NERILO_REGISTER_TUTORIAL_STEP(CameraZoomAndFollowTutorialStepProcessor, CameraZoomAndFollowTutorialStepDef)

struct CameraZoomToTransformTutorialStepProcessor final : StepProcessor<CameraZoomToTransformTutorialStepDef> {
    using StepProcessor::StepProcessor;

    std::string AnalyticsName() const override { return "ZoomToTransform"; }

    Engine::Routine Process() override {
        Engine::Handle<Engine::Transform> target;
        // Looks before it yields, so a target that is already bound costs no frame, unlike with
        // AwaitTarget. There is no time-out: an id that is never bound holds the line here.
        while (!(target = Resolve<HardTutorialAggregator>().TryResolveId<Engine::Transform>(_step.TargetTransformId))) {
            co_yield Engine::NextFrame;
        }
        // The position is read once. If the target moves later, the camera still goes to the old
        // place.
        MoveCamera(_step, target->Position());
    }
};
NERILO_REGISTER_TUTORIAL_STEP(CameraZoomToTransformTutorialStepProcessor, CameraZoomToTransformTutorialStepDef)

struct CameraZoomToWorldPositionTutorialStepProcessor final : StepProcessor<CameraZoomToWorldPositionTutorialStepDef> {
    using StepProcessor::StepProcessor;

    std::string AnalyticsName() const override { return "ZoomToWorldPosition"; }

    Engine::Routine Process() override {
        MoveCamera(_step, VectorExtensions::ToVector3(_step.WorldPosition));
        // Makes the body a coroutine, as it has nothing to yield.
        co_return;
    }
};
NERILO_REGISTER_TUTORIAL_STEP(CameraZoomToWorldPositionTutorialStepProcessor, CameraZoomToWorldPositionTutorialStepDef)

} // namespace
} // namespace Game::HardTutorials
