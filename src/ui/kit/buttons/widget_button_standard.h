/*
 * Takes its looks and options from the fields listed in NERILO_FIELDS and its handlers and sound
 * from BuildView. The pointer callbacks then work on three pieces of shared state: the id of the
 * pointer whose click may count, whether a press is under way, and whether that press is locked
 * against a click.
 */
#pragma once

#include "engine/ui/events/handlers.h"
#include "ui/framework/widget_game_base.h"

namespace Core {
class SoundManager;
}
namespace Engine {
class Image;
struct Finger;
} // namespace Engine

namespace Ui {

class ButtonAnimationSprites;

enum class ButtonAnimationType { Scale, SpriteChange };
BOOST_DESCRIBE_ENUM(ButtonAnimationType, Scale, SpriteChange)

/// The input part of every button, also used alone: it turns pointer events into one click, with sound and animation.
class WidgetButtonStandard final : public WidgetGameBase,
                                   public Engine::IPointerDownHandler,
                                   public Engine::IPointerUpHandler,
                                   public Engine::IPointerClickHandler,
                                   public Engine::IPointerExitHandler {
public:
    using Action = std::function<void()>;

    /// An empty sound name is the usual click.
    void BuildView(Action onClick, std::string soundEffectName = {});
    void SetOnPointerUpDown(Action down, Action up);
    // Forgets the pending press, so a click still to come from it is refused.
    void ResetClickPointerId() { _pointerClickId = NonePointerId; }

    void ShowNotificationAlert(bool visible);
    bool IsNotificationAlertDisplayed() const;
    void SetInteractableVisuals(bool interactable);

    bool IsPointerDown() const { return _isPointerDown; }
    /// The last press ended by a swipe, a drag or a loss of focus.
    bool IsPressCancelled() const { return _eventsLocked; }

    void OnPointerDown(Engine::PointerEvent& event) override;
    void OnPointerUp(Engine::PointerEvent& event) override;
    void OnPointerClick(Engine::PointerEvent& event) override;
    // Leaving the button ends the pressed look, but neither locks the click nor runs the up
    // handler.
    void OnPointerExit(Engine::PointerEvent& /*event*/) override { Release(); }

private:
    // Means that no press is waiting for its click. No real pointer may have this id, or its click
    // would pass without a press.
    static constexpr int NonePointerId = -10000;

    void CustomUninit() override;

    void HideBackground();
    void InitAnimation();
    void Animate(bool pressed);
    void Release();
    void EndPress();
    void HandleFingerUpdate(const Engine::Finger& finger);

    Core::SoundManager* _soundManager = nullptr;

    ButtonAnimationType _buttonAnimationType = ButtonAnimationType::Scale;
    Engine::Handle<Engine::RectTransform> _pivotAnimationRoot;
    // Must be set for SpriteChange; Scale does not touch it.
    Engine::OptionalHandle<ButtonAnimationSprites> _buttonAnimationSprites;
    // Where the root moves while pressed under SpriteChange. On release it goes to 0, so the root
    // must have its resting place there.
    Engine::Vector2 _pressedRootOffset{0};
    Engine::OptionalHandle<Engine::Image> _imageButton;
    Engine::OptionalHandle<Engine::Object> _goNotificationAlert;
    // Read in BuildView, so a later change has no effect until the next one.
    bool _preventClickOnDrag = false;

    Action _onClick;
    Action _onPointerDown;
    Action _onPointerUp;
    std::string _soundEffectName;
    int _pointerClickId = NonePointerId;
    bool _eventsLocked = false;
    bool _isPointerDown = false;

    NERILO_FIELDS(WidgetButtonStandard, WidgetGameBase, _buttonAnimationType, _pivotAnimationRoot,
                  _buttonAnimationSprites, _pressedRootOffset, _imageButton, _goNotificationAlert, _preventClickOnDrag)
};

} // namespace Ui
