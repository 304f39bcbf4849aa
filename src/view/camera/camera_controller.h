#pragma once

#include "core/coroutines/process_aggregator.h"
#include "core/injection/owned.h"
#include "engine/animation/curve.h"
#include "view/camera/camera_input_listener.h"
#include "view/camera/camera_settings_provider.h"

namespace Engine {
class Camera;
}
namespace Ui {
class UiManager;
}

namespace Game::FeaturesView {

class IWorldSpaceInteractive;

struct CameraPositionData {
    Engine::Vector3 Position{0};
    float OrthographicSize = 0;
};

/// Moves the scene's camera within the area of the provider in force: by the player's drags and pinches
/// (camera_controller_touches.cpp), or by the game's scrolls and follows (camera_controller_focus.cpp).
///
/// A zoom value is the orthographic size or, in perspective, the distance from the target.
class CameraController final : public Engine::Component {
public:
    using Callback = std::function<void()>;
    using TargetPosition = std::function<Engine::Vector3()>;

    /// The camera stays locked until it has been set to a provider's settings.
    void Init(Engine::Camera& camera);

    /// Nothing moves until one of the next two is called.
    void SetData(CameraSettingsProvider& provider);
    void SetToCurrentSettingsImmediate(bool setPositionDirectly);
    /// Rises out of the old place and sinks into the new; calls back in between.
    Engine::Routine ProcessTransitionToCurrent(Callback onStartTransitionOut = {});
    /// Ends that transition.
    void StopScrollToMovement();

    void SetCameraRenderingEnabled(bool renderingEnabled);
    void SetInteractiveClickAllowed(bool allowed) { _inputListener.SetNoDragClickAllowed(allowed); }
    /// What a tap there would click. Null if nothing.
    IWorldSpaceInteractive* RaycastInteractive(const Engine::PointerEvent& pointer) const;

    /// Zooms onto a target and then follows it. A touch ends the soft one, which then does not call back; nor does one
    /// that another replaces.
    void StartFollow(TargetPosition getTargetPosition, float zoomValue, float zoomTime, float followTime,
                     Callback onComplete = {});
    void StartSoftFollow(TargetPosition getTargetPosition, float zoomValue, float zoomTime, float followTime,
                         Callback onComplete = {});

    /// These three do nothing while the settings are fixed.
    void ScrollTo(Engine::Vector3 target, float zoomValue, float duration, Callback onComplete = {});
    void ScrollToNoZoom(Engine::Vector3 target, float duration, Callback onComplete = {});
    /// Brings the target under that point of the screen.
    void ScrollToNoZoomScreenPosition(Engine::Vector3 target, Engine::Vector2 screenPosition, float duration,
                                      Callback onComplete, bool softFollow);

    void ScrollToImmediate(Engine::Vector3 target, float zoomValue);
    void ScrollToNoZoomImmediate(Engine::Vector3 target);

    /// The camera returns to the view that is remembered for a provider, in place of its start position.
    void SaveCurrentLastPositionToCurrentProvider();
    void SaveLastPosition(CameraSettingsProvider& provider, Engine::Vector3 position,
                          std::optional<float> orthographicSize = {});
    void ResetLastPositionToDefault(CameraSettingsProvider& provider);
    void ScrollToLastPosition();
    void ScrollToStartPosition();

    float GetZoomValue() const;
    /// The size at that share of the way from the closest to the farthest.
    float GetZoomInterpolatedValue(float zoomFactor) const;
    /// The ground in the middle of the view, or under a point of the screen.
    Engine::Vector3 GetRaycastPointPosition() const;
    Engine::Vector3 GetRaycastPointPosition(Engine::Vector2 screenPosition) const;

    FeaturesView::CameraInputListener& CameraInputListener() { return _inputListener; }
    /// Touches neither move nor zoom the camera.
    bool IsLocked() const { return _isLocked; }
    bool IsInScrollToTransition() const { return _isInScrollToTransition; }
    float CameraTargetOrthographicSize() const { return _cameraTargetOrthographicSize; }
    Engine::Vector3 CurrentCameraPosition() const;

    Core::GameEvent<float> OnCameraTargetSizeChanged;

private:
    struct Follow;
    struct InteractiveHit;

    void OnEnabled() override;
    void OnDisabled() override;

    /// How far along the ray the level plane at that height lies; 0 if the ray is level too.
    static float DistanceToHeight(const Engine::Ray& ray, float height);
    Engine::Ray ViewLine() const;
    void SetCameraTargetOrthographicSize(float size);
    void ApplyProjection();
    CameraPositionData GetLastOrStartPosition() const;
    void SinkIntoPlace(const Callback& onStart);
    void SetScrolling(bool scrolling);

    void HandlePointerDown(const Engine::PointerEvent& pointer);
    void HandlePointerUp(const Engine::PointerEvent& pointer);
    void HandleTouchRemoved();
    void HandleNoDragClick(const Engine::PointerEvent& pointer);
    InteractiveHit FindInteractive(Engine::Vector2 screenPoint) const;
    Engine::Routine MoveCamera();
    void SampleInput();
    void HandleMove(Engine::Vector2 screenPoint);
    void HandleZoom(const Engine::PointerEvent& first, const Engine::PointerEvent& second);
    void Zoom(float amount);
    void GatherInertia();
    void Coast();
    void ResetInertia();
    void EaseTowardsTarget();

    void BeginFollow(Follow follow);
    Engine::Routine ProcessFollow(Follow follow);
    bool IsInterrupted(Follow& follow) const;
    void StopFollow();
    /// From where the camera has the target in the middle of its view, as far as the area allows.
    Engine::Vector3 PositionToSee(Engine::Vector3 target, float zoomValue) const;
    void PlaceAt(Engine::Vector3 position);
    void SetSizeAtOnce(float size);

    /// Seconds after which a weaker drag may replace the strongest as the start of the slide.
    float _inertiaTimeThreshold = 0;
    /// Both limits are in world units per frame.
    float _minInertiaLimit = 0;
    float _inertiaVelocityLimit = 0;
    float _inertiaFade = 0;
    /// A drag may pull the camera so far beyond the area's edge.
    bool _useSpring = false;
    float _springLength = 0;
    float _movementLerpSpeed = 0;
    /// Zoom per notch, and per pixel of a pinch at 300 to the inch.
    float _wheelScrollSpeed = 0;
    float _multitouchSpeed = 0;
    Engine::LayerMask _layerMaskWorldSpaceInteractive = Engine::LayerMask::All();
    Engine::Curve _scrollCurve;

    Ui::UiManager* _uiManager = nullptr;
    Engine::Handle<Engine::Camera> _camera;
    Engine::LayerMask _defaultLayerMask;
    Engine::Handle<CameraSettingsProvider> _settingsProvider;
    CameraAreaSettings _settings;
    std::vector<std::pair<Engine::Handle<CameraSettingsProvider>, CameraPositionData>> _lastPositions;
    Engine::Vector3 _cameraTargetPos{0};
    float _cameraTargetOrthographicSize = 0;
    bool _isLocked = true;
    bool _isInScrollToTransition = false;

    FeaturesView::CameraInputListener _inputListener;
    /// The listener's records of the first two fingers, in the order in which they went down.
    std::vector<const Engine::PointerEvent*> _touches;
    Engine::Vector2 _prevScreenPointOfRaycast{0};
    Engine::Vector3 _lastMovementDelta{0};
    bool _movePerformed = false;
    bool _zoomPerformed = false;
    bool _isMoving = false;
    double _lastTimeSecondPointerUp = std::numeric_limits<double>::lowest();
    Engine::Vector3 _inertiaVector{0};
    float _maxPotentialInertia = 0;
    double _maxPotentialInertiaUpdateTime = 0;

    Core::CoroutineHandle _coroutineProcessorFollow;
    Core::Owned<Core::GameSubscribeAggregator> _subscribeAggregator;
    Core::Owned<Core::ProcessAggregator> _processAggregator;

    NERILO_FIELDS(CameraController, Engine::Component, _inertiaTimeThreshold, _minInertiaLimit, _inertiaVelocityLimit,
                  _inertiaFade, _useSpring, _springLength, _movementLerpSpeed, _wheelScrollSpeed, _multitouchSpeed,
                  _layerMaskWorldSpaceInteractive, _scrollCurve)
};

} // namespace Game::FeaturesView
