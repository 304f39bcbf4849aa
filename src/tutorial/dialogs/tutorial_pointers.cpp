/*
 * Puts a hand on its target once when it is built and then again each frame from a coroutine. A
 * rectangle is followed in world space, while a scene object is projected through the main camera
 * into the coordinates of the hand's parent.
 */
#include "tutorial/dialogs/tutorial_pointers.h"

#include "ui/framework/ui_manager.h"
#include "ui/framework/view_support.h"
#include "view/camera/cameras_holder.h"

namespace Ui {

using namespace Engine;

namespace {

/// After whatever moves the target or the camera in the same frame.
constexpr int FollowOrder = 1000;

} // namespace

NERILO_REGISTER_COMPONENT(WidgetHardTutorialPointer)
NERILO_REGISTER_COMPONENT(WidgetSoftTutorialPointer)

void WidgetTutorialPointerBase::BuildView(Transform& target, bool isRectTransform) {
    // Only the scene branch of MoveToTarget uses these two, so for a rectangle they stay null.
    if (!isRectTransform) {
        Core::DependencyScope::Game().Inject(_uiManager, _camerasHolder);
    }
    _targetTransform = &target;
    _isRectTransform = isRectTransform;
    MoveToTarget();
    _processAggregator->RegisterCoroutine(FollowTarget(), FollowOrder);
}

void WidgetTutorialPointerBase::SetRotationZ(float degrees) const {
    GetTransform().SetLocalRotation(FromEuler({0, 0, degrees}));
}

Routine WidgetTutorialPointerBase::FollowTarget() const {
    while (_targetTransform) {
        MoveToTarget();
        co_yield NextFrame;
    }
}

void WidgetTutorialPointerBase::MoveToTarget() const {
    if (_isRectTransform) {
        const auto corners = RectTransform::Of(_targetTransform->GetObject()).WorldCorners();
        // Corners 0 and 2 are opposite, so their mean is the centre: (0, 0) and (4, 2) give (2,
        // 1).
        GetTransform().SetPosition((corners[0] + corners[2]) / 2.0f);
    } else {
        GetRectTransform().SetAnchoredPosition(_uiManager->WorldPointToCanvas(
            _camerasHolder->MainCamera(), _targetTransform->Position(), RectTransform::Of(*GetObject().Parent())));
    }
}

} // namespace Ui
