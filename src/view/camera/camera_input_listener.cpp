/*
 * Sorts finger events into those for the scene and those for the interface, and passes the former
 * on as pointer events. The decision falls when a finger goes down and holds for its drags and its
 * release. A touch that moves far enough or is held becomes a drag, and its tap is then reported
 * as Click instead of NoDragClick.
 */
#include "view/camera/camera_input_listener.h"

#include "engine/input/fingers.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/ui/canvases.h"

namespace Game::FeaturesView {

using namespace Engine;

namespace {

constexpr float DragThreshold = 25;

} // namespace

void CameraInputListener::Initialize() {
    _subscriptions.ListenGameEvent(Fingers::OnUpdate(), this, &CameraInputListener::OnDrag);
    _subscriptions.ListenGameEvent(Fingers::OnDown(), this, &CameraInputListener::OnPointerDown);
    _subscriptions.ListenGameEvent(Fingers::OnUp(), this, &CameraInputListener::OnPointerUp);
    _subscriptions.ListenGameEvent(Fingers::OnTap(), this, &CameraInputListener::OnPointerClick);
}

void CameraInputListener::Dispose() {
    _subscriptions.ClearSubscriptions();
    // Ends the records that listeners were given by reference, so none may be used after this.
    _events.clear();
}

void CameraInputListener::OnPointerDown(const Finger& finger) {
    const PointerEvent& pointer = GetPointerEventData(finger);
    _lockEventsOnUi = finger.StartedOverUi && !CheckRaycastOnSceneWidget(pointer.Position);
    if (!_lockEventsOnUi) {
        // Taken over at the start of a touch, so a change through SetNoDragClickAllowed applies
        // from the next one.
        _noDragClickAvailable = _noDragClickAllowedExternal;
        PointerDown.Invoke(pointer);
    }
}

void CameraInputListener::OnDrag(const Finger& finger) {
    const PointerEvent& pointer = GetPointerEventData(finger);
    // A swipe of 30 passes the threshold at once. One of 10 counts as a drag only when the finger
    // is old.
    if (!BelongsToUi(finger) && (length(finger.SwipeScaledDelta()) > DragThreshold || finger.IsOld())) {
        _noDragClickAvailable = false;
        Drag.Invoke(pointer);
    }
}

void CameraInputListener::OnPointerUp(const Finger& finger) {
    const PointerEvent& pointer = GetPointerEventData(finger);
    if (!BelongsToUi(finger)) {
        PointerUp.Invoke(pointer);
    }
}

void CameraInputListener::OnPointerClick(const Finger& finger) {
    // A tap that began on a scene widget also started over the interface, so it goes out as Click.
    const bool onWorld = _noDragClickAvailable && !finger.StartedOverUi && !finger.IsOverUi();
    (onWorld ? NoDragClick : Click).Invoke(GetPointerEventData(finger));
}

float CameraInputListener::WheelOverScene() {
    const float notches = Input::Wheel().y;
    if (notches == 0) {
        return 0;
    }
    const Vector2 pointer = Input::MousePosition();
    return Canvases::TopmostAt(pointer) == nullptr || CheckRaycastOnSceneWidget(pointer) ? notches : 0;
}

bool CameraInputListener::CheckRaycastOnSceneWidget(Vector2 screenPoint) {
    // Only the topmost counts: a widget may well lie behind a dialog, and a touch there is the dialog's.
    const Object* topmost = Canvases::TopmostAt(screenPoint);
    return topmost != nullptr && topmost->Tag() == TagOnSceneWidgets;
}

const PointerEvent& CameraInputListener::GetPointerEventData(const Finger& finger) {
    // A map does not move its entries when others are added, so the camera controller can keep the
    // address of a record and find each update in it.
    PointerEvent& pointer = _events[finger.Index];
    pointer.PointerId = finger.Index;
    pointer.Position = finger.ScreenPosition;
    pointer.Delta = finger.ScreenDelta;
    return pointer;
}

bool CameraInputListener::BelongsToUi(const Finger& finger) const {
    return finger.StartedOverUi && _lockEventsOnUi;
}

} // namespace Game::FeaturesView
