/*
 * Turns a press, a release and a click into calls of the owner's handlers, with a sound and a
 * press animation. A press records its pointer's id and clears the lock; a cancelled release or a
 * long swipe sets the lock. The click runs its handler if the id matches and the lock is clear.
 * CustomUninit drops the handlers and undoes what a press or a tween has left behind.
 */
#include "ui/kit/buttons/widget_button_standard.h"

#include "core/sound/audio_controller.h"
#include "core/sound/sound_manager.h"
#include "engine/animation/tween.h"
#include "engine/input/fingers.h"
#include "engine/ui/image.h"
#include "ui/framework/view_support.h"
#include "ui/kit/buttons/button_animation_sprites.h"
#include "ui/kit/call_if_set.h"

namespace Ui {
namespace {

constexpr float PressedScale = 0.9f;
constexpr float ScaleSeconds = 0.2f;
constexpr float LongestPressSwipe = 20;

} // namespace

NERILO_REGISTER_COMPONENT(WidgetButtonStandard)

void WidgetButtonStandard::BuildView(Action onClick, std::string soundEffectName) {
    Core::DependencyScope::Game().Inject(_soundManager);
    _onClick = std::move(onClick);
    _soundEffectName = soundEffectName.empty() ? "Click_Open" : std::move(soundEffectName);
    ShowNotificationAlert(false);
    if (_preventClickOnDrag) {
        _subscribeAggregator->ListenGameEvent(Engine::Fingers::OnUpdate(), this,
                                              &WidgetButtonStandard::HandleFingerUpdate);
    }
    InitAnimation();
    ResetClickPointerId();
}

void WidgetButtonStandard::CustomUninit() {
    Engine::Tweens::Kill(this);
    if (_buttonAnimationType == ButtonAnimationType::Scale) {
        // The tween may have been stopped on its way to 0.9, so the root gets its full size back
        // here.
        _pivotAnimationRoot->SetLocalScale(Engine::Vector3(1));
    }
    _isPointerDown = false;
    _eventsLocked = false;
    _onClick = _onPointerDown = _onPointerUp = nullptr;
    WidgetGameBase::CustomUninit();
}

// BuildView leaves these two alone, so either may be called first. CustomUninit clears them, so
// they must be set again after it.
void WidgetButtonStandard::SetOnPointerUpDown(Action down, Action up) {
    _onPointerDown = std::move(down);
    _onPointerUp = std::move(up);
}

void WidgetButtonStandard::ShowNotificationAlert(bool visible) {
    if (_goNotificationAlert) {
        _goNotificationAlert->SetActive(visible);
    }
}

bool WidgetButtonStandard::IsNotificationAlertDisplayed() const {
    return _goNotificationAlert && _goNotificationAlert->IsActiveSelf();
}

void WidgetButtonStandard::SetInteractableVisuals(bool interactable) {
    if (_buttonAnimationType == ButtonAnimationType::SpriteChange) {
        // The button's `SetConfig` has just switched its background on again.
        HideBackground();
        _buttonAnimationSprites->SetInteractable(interactable);
    }
}

void WidgetButtonStandard::OnPointerDown(Engine::PointerEvent& event) {
    if (!IsInited()) {
        return;
    }
    // A press that ended without a click must not cost the next finger its tap.
    if (_pointerClickId == NonePointerId || !_isPointerDown) {
        // While pointer 0 holds the button, a press by pointer 1 leaves the id at 0, and a click
        // by pointer 1 is then refused.
        _pointerClickId = event.PointerId;
    }
    Animate(true);
    _isPointerDown = true;
    // Cleared here and not on release, since the click and IsPressCancelled still read the lock
    // after the release.
    _eventsLocked = false;
    CallIfSet(_onPointerDown);
}

void WidgetButtonStandard::OnPointerUp(Engine::PointerEvent& event) {
    // Adds to the lock and never lifts it, so a press locked by a swipe stays locked. It is set
    // before EndPress so that the up handler can already ask IsPressCancelled.
    _eventsLocked |= event.Cancelled;
    EndPress();
}

void WidgetButtonStandard::OnPointerClick(Engine::PointerEvent& event) {
    if (!IsInited()) {
        return;
    }
    if (_soundManager->Ui().SoundsLoaded()) {
        _soundManager->Ui().PlaySound(_soundEffectName);
    }
    // The exchange uses up the id, so one press gives at most one click.
    if (std::exchange(_pointerClickId, NonePointerId) == event.PointerId && !_eventsLocked) {
        CallIfSet(_onClick);
    } else {
        event.Cancelled = true; // For whoever passed the click on.
    }
}

void WidgetButtonStandard::HandleFingerUpdate(const Engine::Finger& finger) {
    if (!_eventsLocked && glm::length(finger.SwipeScaledDelta()) > LongestPressSwipe) {
        // A swipe of exactly 20 still leaves a tap, one of 21 locks it. The lock also keeps later
        // updates of the same swipe from ending the press again. The release that follows still
        // runs the up handler, which must therefore bear repeated calls.
        _eventsLocked = true;
        EndPress();
    }
}

void WidgetButtonStandard::EndPress() {
    CallIfSet(_onPointerUp);
    Release();
}

void WidgetButtonStandard::Release() {
    // An exit, a swipe and a release may all come here for one press; the first of them plays the
    // animation.
    if (std::exchange(_isPointerDown, false)) {
        Animate(false);
    }
}

void WidgetButtonStandard::HideBackground() {
    if (_imageButton) {
        _imageButton->SetEnabled(false);
    }
}

void WidgetButtonStandard::InitAnimation() {
    if (_buttonAnimationType == ButtonAnimationType::SpriteChange) {
        HideBackground();
        _buttonAnimationSprites->GetObject().SetAsFirstSibling();
        Animate(false);
    }
}

void WidgetButtonStandard::Animate(bool pressed) {
    if (_buttonAnimationType == ButtonAnimationType::SpriteChange) {
        _pivotAnimationRoot->SetAnchoredPosition(pressed ? _pressedRootOffset : Engine::Vector2(0));
        _buttonAnimationSprites->SetPressed(pressed);
        return;
    }
    // A quick tap finds the press tween still running. It is ended first, so that two tweens do
    // not work on the same scale.
    Engine::Tweens::Complete(this);
    Engine::Tweens::Scale(*_pivotAnimationRoot, Engine::Vector3(pressed ? PressedScale : 1), ScaleSeconds)
        .SetEase(pressed ? Engine::Ease::OutQuad : Engine::Ease::InQuad)
        .SetUnscaled()
        .SetId(this);
}

} // namespace Ui
