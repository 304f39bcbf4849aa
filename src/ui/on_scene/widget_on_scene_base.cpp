/*
 * Keeps a widget of the UI over a point of the scene. The InitOnSceneBase methods store a pivot
 * and call StartFollowing, which places the widget at once and then again every frame. The pivot
 * has to be stored first, because that first placement already asks for TargetPosition.
 */
#include "ui/on_scene/widget_on_scene_base.h"

#include "engine/render/camera.h"
#include "logic/stations/simulation.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/view_support.h"
#include "view/camera/cameras_holder.h"

namespace Ui {

using namespace Engine;

void WidgetOnSceneBase::StartFollowing() {
    Core::DependencyScope::Game().Inject(_camerasHolder, _uiManager);
    // At once too, or one made after this frame's coroutines would be drawn where its last use left it.
    MoveToTarget();
    _processAggregator->RegisterCoroutine(FollowTarget(), Core::CoroutineOrder::MoveUi);
}

void WidgetOnSceneBase::EveryFrame(std::function<void()> update) {
    // The update takes no time step, so the lambda drops the one it receives.
    _processAggregator->RegisterCoroutine(
        Game::FeaturesLogic::EveryFrame([update = std::move(update)](float) { update(); }),
        Core::CoroutineOrder::UpdateViews);
}

Routine WidgetOnSceneBase::FollowTarget() {
    while (true) {
        MoveToTarget();
        co_yield NextFrame;
    }
}

void WidgetOnSceneBase::MoveToTarget() {
    // The widget must already have a parent, since the point is converted into that parent's
    // space.
    const RectTransform& parent = RectTransform::Of(*GetObject().Parent());
    const Vector2 point = _uiManager->WorldPointToCanvas(_camerasHolder->MainCamera(), TargetPosition(), parent);
    GetRectTransform().SetLocalPosition({point, 0});
    AdjustScale();
}

void WidgetOnSceneBase::AdjustScale() {
    if (const Camera& camera = _camerasHolder->MainCamera(); camera.IsOrthographic()) {
        // At half of MaxCameraSize the scale doubles, so the widget grows as the camera zooms in.
        // A camera that is not orthographic leaves the scale alone.
        const float zoom = _constantScale ? 1 : MaxCameraSize / camera.OrthographicSize();
        GetTransform().SetLocalScale(Vector3(zoom * _scaleMultiplier));
    }
}

void WidgetOnSceneLockedOnPositionBase::InitOnSceneBase(Vector3 pivot) {
    _pivot = pivot;
    StartFollowing();
}

void WidgetOnSceneLockedOnTransformBase::InitOnSceneBase(Transform& pivot) {
    _pivot = &pivot;
    StartFollowing();
}

// Does not move the widget itself; the running coroutine picks up the new target. The pivot is not
// owned and must outlive the following.
void WidgetOnSceneLockedOnTransformBase::ChangePivot(Transform& pivot, Vector3 offset) {
    _pivot = &pivot;
    _offset = offset;
}

Vector3 WidgetOnSceneLockedOnTransformBase::TargetPosition() const {
    // The offset is added in world space, so the pivot's rotation and scale do not affect it.
    return _pivot->Position() + _offset;
}

} // namespace Ui
