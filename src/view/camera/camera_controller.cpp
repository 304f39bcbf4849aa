/*
 * Sets up the camera, switches it between area providers, remembers a view for each and converts
 * between screen, ground and zoom. After Init, SetData copies a provider's settings, which
 * SetToCurrentSettingsImmediate or ProcessTransitionToCurrent then applies. `_cameraTargetPos` and
 * `_cameraTargetOrthographicSize` say where the camera should be: ScrollToLastPosition and
 * ScrollToStartPosition change just these, whereas PlaceAt, SetSizeAtOnce and the transition's
 * tweens act on the camera itself. A transition also locks out touches while it runs.
 */
#include "view/camera/camera_controller.h"

#include "core/injection/dependency_scope.h"
#include "engine/animation/tween.h"
#include "engine/render/camera.h"
#include "engine/scene/component_registry.h"

namespace Game::FeaturesView {

using namespace Engine;

namespace {

constexpr Vector3 TransitionRise{0, 20, 0};
constexpr float TransitionMoveSeconds = 1;
constexpr float TransitionPauseSeconds = 0.5f;
constexpr float TransitionZoomSeconds = 2;

} // namespace

void CameraController::Init(Camera& camera) {
    Core::DependencyScope::Game().Inject(_uiManager, _subscribeAggregator, _processAggregator);
    _camera = &camera;
    _defaultLayerMask = camera.CullingMask();
    // The scene wakes before the application that it starts.
    if (IsActiveAndEnabled()) {
        OnEnabled();
    }
}

void CameraController::OnEnabled() {
    // When enabled before Init there is nothing to subscribe with yet; Init calls this method
    // again once the aggregators are injected.
    if (!_processAggregator) {
        return;
    }
    _inputListener.Initialize();
    _subscribeAggregator->ListenGameEvent(_inputListener.PointerDown, this, &CameraController::HandlePointerDown);
    _subscribeAggregator->ListenGameEvent(_inputListener.PointerUp, this, &CameraController::HandlePointerUp);
    _subscribeAggregator->ListenGameEvent(_inputListener.NoDragClick, this, &CameraController::HandleNoDragClick);
    _processAggregator->RegisterCoroutine(MoveCamera(), Core::CoroutineOrder::MoveCamera);
}

void CameraController::OnDisabled() {
    if (!_processAggregator) {
        return;
    }
    StopFollow();
    // These point to records owned by the listener, so they are dropped before it is disposed of.
    _touches.clear();
    _isMoving = false;
    _inputListener.Dispose();
    _subscribeAggregator->ClearSubscriptions();
    _processAggregator->Uninit();
}

void CameraController::SetData(CameraSettingsProvider& provider) {
    _settingsProvider = &provider;
    // A copy, so later changes in the provider take effect only after another SetData.
    _settings = provider.GetSettings();
}

void CameraController::SetToCurrentSettingsImmediate(bool setPositionDirectly) {
    StopFollow();
    ResetInertia();
    // Besides killing the tweens, this lifts the lock that the camera has from construction.
    StopScrollToMovement();
    ScrollToLastPosition();
    // Otherwise only the targets have changed and the camera itself does not jump.
    if (setPositionDirectly) {
        PlaceAt(_cameraTargetPos);
        // The target already equals this size, so no further change event is raised.
        SetSizeAtOnce(_cameraTargetOrthographicSize);
    }
    ApplyProjection();
    _camera->SetFieldOfView(_settings.FieldOfView);
    SetCameraRenderingEnabled(true);
}

void CameraController::ApplyProjection() {
    _camera->GetTransform().SetRotation(_settings.StartRotation);
    _camera->SetOrthographic(_settings.IsOrthographic);
}

Routine CameraController::ProcessTransitionToCurrent(Callback onStartTransitionOut) {
    if (_settings.IsFixedState) {
        co_yield NextFrame;
    }
    ScrollToLastPosition();
    SetScrolling(true);
    SetCameraRenderingEnabled(true);
    // Tweens still running on the camera or its transform would compete with the climb.
    Tweens::Kill(_camera.Get());
    Tweens::Kill(&_camera->GetTransform());
    Tweens::Move(_camera->GetTransform(), CurrentCameraPosition() + TransitionRise, TransitionMoveSeconds)
        .SetEase(Ease::InOutQuad)
        .SetId(this)
        .OnComplete([this, onStartTransitionOut] { SinkIntoPlace(onStartTransitionOut); });
    // Lasts as long as the longest chain: the climb ends at 1 s, the pause at 1.5 s, the descent
    // at 2.5 s and the zoom at 3.5 s.
    co_yield Core::CoroutineSystemWaitForSeconds(TransitionMoveSeconds + TransitionPauseSeconds +
                                                 TransitionZoomSeconds);
    SetScrolling(false);
}

void CameraController::SinkIntoPlace(const Callback& onStart) {
    const auto zoom = [this](auto get, auto set, float end) {
        Tweens::Property(*_camera, get, set, end, TransitionZoomSeconds).SetEase(Ease::InOutQuad).SetId(this);
    };
    // Jumps from above the old place to 20 units above the new one. The old rotation and
    // projection stay until the pause is over.
    _camera->GetTransform().SetPosition(_cameraTargetPos + TransitionRise);
    Tweens::Move(_camera->GetTransform(), _cameraTargetPos, TransitionMoveSeconds)
        .SetEase(Ease::InOutQuad)
        .SetDelay(TransitionPauseSeconds)
        .SetId(this)
        .OnStart([this, onStart, zoom] {
            if (onStart) {
                onStart();
            }
            // Rotation and projection switch in one step, after the callback; field of view and
            // size are eased alongside the descent.
            ApplyProjection();
            zoom(&Camera::FieldOfView, &Camera::SetFieldOfView, _settings.FieldOfView);
            zoom(&Camera::OrthographicSize, &Camera::SetOrthographicSize, _settings.StartOrthographicSize);
        });
}

void CameraController::StopScrollToMovement() {
    // Catches the transition's tweens, because each was given `this` as its id.
    Tweens::Kill(this);
    SetScrolling(false);
}

void CameraController::SetScrolling(bool scrolling) {
    _isInScrollToTransition = scrolling;
    _isLocked = scrolling;
}

void CameraController::SetCameraRenderingEnabled(bool renderingEnabled) {
    const LayerMask shown = _settings.OverrideLayerMask ? _settings.LayerMask : _defaultLayerMask;
    // Hiding works through an empty mask, so the camera keeps its position and projection
    // meanwhile.
    _camera->SetCullingMask(renderingEnabled ? shown : LayerMask());
}

void CameraController::SaveCurrentLastPositionToCurrentProvider() {
    // SetData must have been called before, as the provider is dereferenced unchecked.
    SaveLastPosition(*_settingsProvider, _cameraTargetPos, _camera->OrthographicSize());
}

void CameraController::SaveLastPosition(CameraSettingsProvider& provider, Vector3 position,
                                        std::optional<float> orthographicSize) {
    // Removing the old entry first keeps one per provider, so the lookup cannot find an outdated
    // view.
    ResetLastPositionToDefault(provider);
    _lastPositions.push_back({&provider, {position, orthographicSize.value_or(_cameraTargetOrthographicSize)}});
}

void CameraController::ResetLastPositionToDefault(CameraSettingsProvider& provider) {
    // Entries whose provider is gone are swept out as well, so they do not pile up.
    std::erase_if(_lastPositions, [&](const auto& entry) { return !entry.first || entry.first.Get() == &provider; });
}

CameraPositionData CameraController::GetLastOrStartPosition() const {
    for (const auto& [provider, position] : _lastPositions) {
        // The first test keeps an entry with a vanished provider from matching an empty
        // `_settingsProvider`.
        if (provider && provider == _settingsProvider) {
            return position;
        }
    }
    return {_settings.StartPosition, _settings.StartOrthographicSize};
}

void CameraController::ScrollToLastPosition() {
    const CameraPositionData last = GetLastOrStartPosition();
    _cameraTargetPos = last.Position;
    SetCameraTargetOrthographicSize(last.OrthographicSize);
}

void CameraController::ScrollToStartPosition() {
    // Unlike ScrollToLastPosition, this leaves the target size as it is.
    _cameraTargetPos = _settings.StartPosition;
}

void CameraController::SetCameraTargetOrthographicSize(float size) {
    if (size != _cameraTargetOrthographicSize) {
        // Raised while the field still holds the old size, so listeners should use the argument.
        // An unchanged size raises nothing.
        OnCameraTargetSizeChanged.Invoke(size);
        _cameraTargetOrthographicSize = size;
    }
}

void CameraController::PlaceAt(Vector3 position) {
    _cameraTargetPos = position;
    _camera->GetTransform().SetPosition(position);
}

void CameraController::SetSizeAtOnce(float size) {
    _camera->SetOrthographicSize(size);
    SetCameraTargetOrthographicSize(size);
}

float CameraController::DistanceToHeight(const Ray& ray, float height) {
    // From height 10 with a downward slope of -0.5, the plane at 0 lies (0 - 10) / -0.5 = 20 along
    // the ray. A plane behind the origin gives a negative distance.
    return Approximately(ray.Direction.y, 0) ? 0 : (height - ray.Origin.y) / ray.Direction.y;
}

Ray CameraController::ViewLine() const {
    return {CurrentCameraPosition(), _camera->GetTransform().Forward()};
}

Vector3 CameraController::CurrentCameraPosition() const {
    return _camera->GetTransform().Position();
}

float CameraController::GetZoomValue() const {
    // In perspective, the value follows from the camera's height and tilt, measured along the view
    // to height 0.
    return _settings.IsOrthographic ? _camera->OrthographicSize() : DistanceToHeight(ViewLine(), 0);
}

float CameraController::GetZoomInterpolatedValue(float zoomFactor) const {
    // With sizes from 1 to 10, a factor of 0.5 gives 5.5.
    return Lerp(_settings.MinOrthographicSize, _settings.MaxOrthographicSize, zoomFactor);
}

Vector3 CameraController::GetRaycastPointPosition() const {
    const Ray ray = ViewLine();
    // A level view never meets the ground; the distance is then 0 and the result is the camera's
    // own position.
    return ray.PointAt(DistanceToHeight(ray, 0));
}

Vector3 CameraController::GetRaycastPointPosition(Vector2 screenPosition) const {
    const Ray ray = _camera->ScreenPointToRay(screenPosition);
    return ray.PointAt(DistanceToHeight(ray, 0));
}

NERILO_REGISTER_COMPONENT(CameraController)

} // namespace Game::FeaturesView
