/*
 * Turns touches and the wheel into camera movement, and taps into clicks on objects in the world.
 * The pointer handlers keep the list of touches, and MoveCamera reads it once a frame: dragging
 * and zooming change only the target position and size, and EaseTowardsTarget then brings the
 * camera nearer to them. While a finger drags, its strongest recent step is remembered as inertia,
 * and after the last one has lifted Coast uses that step up as a slide. A locked camera or a fixed
 * state suspends all of this.
 */
#include "engine/base/time.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "ui/framework/smart_multitouch_input_module.h"
#include "ui/framework/ui_manager.h"
#include "view/camera/camera_controller.h"
#include "view/world/world_space_interactive.h"

namespace Game::FeaturesView {

using namespace Engine;

namespace {

constexpr int LastTrackedPointerId = 1;
/// Two fingers that are lifted within this time end a pinch, which leaves no slide.
constexpr double PinchEndSeconds = 0.6;
constexpr float LongestClickRay = 1000;

// Shortens the vector without turning it: (3, 0, 4) has length 5, and with a longest of 2 it
// becomes (1.2, 0, 1.6). A shorter one stays as it is.
Vector3 ClampLength(Vector3 vector, float longest) {
    return MoveTowards(Vector3(0), vector, longest);
}

} // namespace

struct CameraController::InteractiveHit {
    IWorldSpaceInteractive* Target = nullptr;
    Vector3 Point{0};
};

void CameraController::HandlePointerDown(const PointerEvent& pointer) {
    // Clearing both flags makes the next sample a starting point, so that a finger that joins does
    // not make the view jump.
    _movePerformed = false;
    _zoomPerformed = false;
    if (pointer.PointerId <= LastTrackedPointerId && std::ranges::count(_touches, &pointer) == 0) {
        // The address is kept, not a copy, so SampleInput sees the current position. The record
        // must stay in place as long as the touch is listed.
        _touches.push_back(&pointer);
    }
}

void CameraController::HandlePointerUp(const PointerEvent& pointer) {
    if (std::erase(_touches, &pointer) > 0) {
        HandleTouchRemoved();
    }
}

void CameraController::HandleTouchRemoved() {
    // One finger of a pinch has lifted. The other goes on as a new drag, and the time is kept to
    // tell whether it follows soon: lifts at 10.0 and 10.4 seconds are 0.4 apart and leave no
    // slide.
    if (!_touches.empty()) {
        _lastTimeSecondPointerUp = Time::Elapsed();
        _movePerformed = false;
        return;
    }
    if (Time::Elapsed() - _lastTimeSecondPointerUp < PinchEndSeconds) {
        ResetInertia();
    }
    _isMoving = false;
}

void CameraController::HandleNoDragClick(const PointerEvent& pointer) {
    // The tap has to arrive while its touch is still listed, before HandlePointerUp takes it out.
    // With two fingers down there is no click.
    if (_touches.size() != 1) {
        return;
    }
    if (const InteractiveHit hit = FindInteractive(pointer.Position); hit.Target != nullptr) {
        hit.Target->NotifyClicked(hit.Point);
    }
}

IWorldSpaceInteractive* CameraController::RaycastInteractive(const PointerEvent& pointer) const {
    return FindInteractive(pointer.Position).Target;
}

CameraController::InteractiveHit CameraController::FindInteractive(Vector2 screenPoint) const {
    InteractiveHit best;
    for (const RaycastHit& hit :
         RaycastAll(_camera->ScreenPointToRay(screenPoint), LongestClickRay, _layerMaskWorldSpaceInteractive)) {
        auto* target = hit.Target->GetObject().FindComponent<IWorldSpaceInteractive>();
        // The highest priority wins, and on a tie the earlier hit stays: of 2, 5 and 5 it is the
        // second.
        if (target != nullptr && (best.Target == nullptr || target->Priority() > best.Target->Priority())) {
            best = {target, hit.Point};
        }
    }
    return best;
}

Routine CameraController::MoveCamera() {
    while (true) {
        if (_settingsProvider && !_isLocked && !_settings.IsFixedState) {
            SampleInput();
            if (_isMoving) {
                GatherInertia();
            } else {
                Coast();
            }
            EaseTowardsTarget();
        } else {
            // A finger that has moved meanwhile starts afresh, or the camera would jump by all of its way.
            _movePerformed = false;
        }
        co_yield NextFrame;
    }
}

void CameraController::SampleInput() {
    // When the input module counts fewer touches than are listed, the latest are dropped as if
    // they had lifted, so a release that was never reported cannot leave the camera dragging.
    while (std::ssize(_touches) > Ui::SmartMultitouchInputModule::TouchCount()) {
        _touches.pop_back();
        HandleTouchRemoved();
    }
    if (_touches.size() == 2) {
        HandleZoom(*_touches[0], *_touches[1]);
    } else if (_touches.size() == 1) {
        HandleMove(_touches[0]->Position);
    }
    if (const float notches = FeaturesView::CameraInputListener::WheelOverScene(); notches != 0) {
        Zoom(_wheelScrollSpeed * notches);
    }
}

void CameraController::HandleMove(Vector2 screenPoint) {
    // A point whose ray does not meet the ground ahead has no ground position to drag, so the last
    // usable point is kept.
    if (DistanceToHeight(_camera->ScreenPointToRay(screenPoint), 0) <= 0) {
        return;
    }
    const Vector2 previous = std::exchange(_prevScreenPointOfRaycast, screenPoint);
    if (!std::exchange(_movePerformed, true)) {
        // The way from where another touch ended is no movement, and must not become a slide.
        _lastMovementDelta = Vector3(0);
        return;
    }
    _isMoving = true;
    // Both points are cast through the camera as it stands now, so its own easing does not count
    // as movement. From x = 4 to x = 6 the step is 2, and the target moves by -2 to keep the
    // ground under the finger.
    _lastMovementDelta = GetRaycastPointPosition(screenPoint) - GetRaycastPointPosition(previous);

    Vector3 limitBreak;
    _cameraTargetPos = _settings.ApplyLimits(_cameraTargetPos - _lastMovementDelta, limitBreak);
    if (_useSpring) {
        // Lets the target pass the limits by a part no longer than _springLength. Coast applies
        // the limits again after the finger has lifted, which draws the camera back.
        _cameraTargetPos += _settings.AreaToWorld(ClampLength(limitBreak, _springLength));
    }
}

void CameraController::HandleZoom(const PointerEvent& first, const PointerEvent& second) {
    const Vector2 middle = (first.Position + second.Position) / 2.0f;
    if (!std::exchange(_zoomPerformed, true)) {
        _prevScreenPointOfRaycast = middle;
    }
    const float now = distance(first.Position, second.Position);
    // Delta leads back to the previous positions. Fingers now 300 apart, one of which moved
    // outwards by 20, were 280 apart, and the 20 zooms in.
    const float before = distance(first.Position - first.Delta, second.Position - second.Delta);
    Zoom(_multitouchSpeed * (now - before) * _uiManager->MultitouchMultiplier());
    HandleMove(middle);
}

void CameraController::Zoom(float amount) {
    // The camera moves along its line of view, so that the ground in the middle stays where it is.
    const Ray line{_cameraTargetPos, ViewLine().Direction};
    float height = 0;
    if (_settings.IsOrthographic) {
        SetCameraTargetOrthographicSize(_settings.ClampSize(_cameraTargetOrthographicSize - amount));
        height = _settings.HeightForSize(_cameraTargetOrthographicSize);
    } else {
        // Only the height is taken from the limited point. The position is then found on the line
        // of view again, so a limit on height does not shift the view sideways.
        height = _settings.ApplyLimits(line.PointAt(amount)).y;
    }
    _cameraTargetPos = _settings.ApplyLimits(line.PointAt(DistanceToHeight(line, height)));
}

void CameraController::GatherInertia() {
    const Vector3 step = ClampLength(_lastMovementDelta, _inertiaVelocityLimit);
    const float strength = length(step);
    // A weaker step replaces the kept one only after the threshold time, so slowing down just
    // before the lift still leaves a slide. A finger held still for longer brings the inertia to
    // zero.
    if (strength > _maxPotentialInertia || Time::Elapsed() - _maxPotentialInertiaUpdateTime > _inertiaTimeThreshold) {
        _inertiaVector = strength < _minInertiaLimit ? Vector3(0) : step;
        _maxPotentialInertia = strength;
        _maxPotentialInertiaUpdateTime = Time::Elapsed();
    }
}

void CameraController::Coast() {
    _cameraTargetPos = _settings.ApplyLimits(_cameraTargetPos - _inertiaVector);
    _inertiaVector = Lerp(_inertiaVector, Vector3(0), _inertiaFade * Time::DeltaTime());
}

void CameraController::ResetInertia() {
    _inertiaVector = Vector3(0);
    // Without this, GatherInertia could build the slide again from the old step.
    _lastMovementDelta = Vector3(0);
}

void CameraController::EaseTowardsTarget() {
    // A share of the way that is left, so the camera slows down as it arrives: a speed of 10 and a
    // frame of 0.02 seconds cover a fifth of it.
    const float share = _movementLerpSpeed * Time::DeltaTime();
    _camera->GetTransform().SetPosition(Lerp(CurrentCameraPosition(), _cameraTargetPos, share));
    if (_settings.IsOrthographic) {
        _camera->SetOrthographicSize(Lerp(_camera->OrthographicSize(), _cameraTargetOrthographicSize, share));
    }
}

} // namespace Game::FeaturesView
