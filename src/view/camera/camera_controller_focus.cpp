/*
 * Moves the camera by itself, to a fixed place or along with a moving target. The starting methods
 * fill a Follow and hand it to BeginFollow, which ends the running one and registers ProcessFollow
 * as a coroutine. In its frames that coroutine asks PositionToSee where the camera should stand,
 * first during the zoom and then during the time of following. The immediate methods do without
 * the coroutine and place the camera within the call.
 */
#include "engine/base/time.h"
#include "engine/render/camera.h"
#include "view/camera/camera_controller.h"

namespace Game::FeaturesView {

using namespace Engine;

// Filled by position in braces, so the order of the fields matters. FollowTime is counted down
// while the coroutine runs.
struct CameraController::Follow {
    TargetPosition GetTargetPosition;
    float ZoomValue = 0;
    float ZoomTime = 0;
    float FollowTime = 0;
    Callback OnComplete;
    bool CanBeInterrupted = false;
    /// A finger that has been down from the start does not interrupt.
    bool WasUntouched = false;
};

void CameraController::StartFollow(TargetPosition getTargetPosition, float zoomValue, float zoomTime, float followTime,
                                   Callback onComplete) {
    BeginFollow({std::move(getTargetPosition), zoomValue, zoomTime, followTime, std::move(onComplete), false});
}

void CameraController::StartSoftFollow(TargetPosition getTargetPosition, float zoomValue, float zoomTime,
                                       float followTime, Callback onComplete) {
    BeginFollow({std::move(getTargetPosition), zoomValue, zoomTime, followTime, std::move(onComplete), true});
}

void CameraController::BeginFollow(Follow follow) {
    // Two follows at once would both place the camera, and the handle of the first would be lost.
    // A follow that is cut short here does not call its OnComplete.
    StopFollow();
    ResetInertia();
    _coroutineProcessorFollow = _processAggregator->RegisterCoroutine(ProcessFollow(std::move(follow)));
}

void CameraController::StopFollow() {
    if (_coroutineProcessorFollow) {
        _processAggregator->UnregisterCoroutineProcessor(std::exchange(_coroutineProcessorFollow, nullptr));
        SetScrolling(false);
    }
}

Routine CameraController::ProcessFollow(Follow follow) {
    SetScrolling(true);
    const CameraPositionData start{CurrentCameraPosition(), _camera->OrthographicSize()};
    const auto goal = [&] { return PositionToSee(follow.GetTargetPosition(), follow.ZoomValue); };

    float zoomed = 0;
    // With a ZoomTime of 1 and a FollowTime of 2, zoomed climbs to 1 first, and only then does
    // FollowTime run down from 2.
    while (zoomed < follow.ZoomTime || follow.FollowTime > 0) {
        if (IsInterrupted(follow)) {
            StopFollow();
            co_return;
        }
        if (zoomed < follow.ZoomTime) {
            const float share = _scrollCurve.Evaluate(zoomed / follow.ZoomTime);
            PlaceAt(Lerp(start.Position, goal(), share));
            if (_settings.IsOrthographic) {
                SetSizeAtOnce(Lerp(start.OrthographicSize, _settings.ClampSize(follow.ZoomValue), share));
            }
            zoomed += Time::DeltaTime();
        } else {
            PlaceAt(Lerp(CurrentCameraPosition(), goal(), _movementLerpSpeed * Time::DeltaTime()));
            follow.FollowTime -= Time::DeltaTime();
        }
        co_yield NextFrame;
    }
    // The follow ends before the callback runs, or a new follow started in there would be stopped
    // at once.
    StopFollow();
    if (follow.OnComplete) {
        follow.OnComplete();
    }
}

bool CameraController::IsInterrupted(Follow& follow) const {
    // Stays true once no finger was down, so a finger held from the start must lift before the
    // next touch can interrupt.
    follow.WasUntouched = follow.WasUntouched || _touches.empty();
    return follow.CanBeInterrupted && follow.WasUntouched && !_touches.empty();
}

Vector3 CameraController::PositionToSee(Vector3 target, float zoomValue) const {
    // Goes back from the target against the line of view. An orthographic camera stops at the
    // height that belongs to its size; otherwise zoomValue is itself the way along the ray.
    const Ray back{target, -ViewLine().Direction};
    return _settings.ApplyLimits(back.PointAt(
        _settings.IsOrthographic ? DistanceToHeight(back, _settings.HeightForSize(zoomValue)) : zoomValue));
}

void CameraController::ScrollTo(Vector3 target, float zoomValue, float duration, Callback onComplete) {
    if (!_settings.IsFixedState) {
        StartFollow([target] { return target; }, zoomValue, duration, 0, std::move(onComplete));
    }
}

void CameraController::ScrollToNoZoom(Vector3 target, float duration, Callback onComplete) {
    ScrollTo(target, GetZoomValue(), duration, std::move(onComplete));
}

void CameraController::ScrollToNoZoomScreenPosition(Vector3 target, Vector2 screenPosition, float duration,
                                                    Callback onComplete, bool softFollow) {
    if (!_settings.IsFixedState) {
        // If the ground point without an argument is at x = 10 and that of screenPosition at 13, a
        // target at 50 gives 47, and the target then appears at screenPosition.
        const Vector3 middle = target + GetRaycastPointPosition() - GetRaycastPointPosition(screenPosition);
        BeginFollow({[middle] { return middle; }, GetZoomValue(), duration, 0, std::move(onComplete), softFollow});
    }
}

void CameraController::ScrollToImmediate(Vector3 target, float zoomValue) {
    StopFollow();
    ResetInertia();
    if (_settings.IsOrthographic) {
        SetSizeAtOnce(_settings.ClampSize(zoomValue));
    }
    PlaceAt(PositionToSee(target, zoomValue));
}

void CameraController::ScrollToNoZoomImmediate(Vector3 target) {
    ResetInertia();
    PlaceAt(_settings.ApplyLimits(target + CurrentCameraPosition() - GetRaycastPointPosition()));
}

} // namespace Game::FeaturesView
