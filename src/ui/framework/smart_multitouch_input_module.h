#pragma once

#include "engine/ui/events/pointer_input_module.h"

#include <string>

namespace Ui {

/// The game's input module. A second finger reaches only what the first is over, so that it can pinch but never press a
/// button of its own, and further fingers are ignored. It also counts each frame's pointers, presses and taps.
class SmartMultitouchInputModule final : public Engine::PointerInputModule {
public:
    /// The current event system's module, or null.
    static SmartMultitouchInputModule* Current();
    /// The pointers that are down. The mouse counts as one in every frame but that of its release.
    static int TouchCount();

    int PressCountCurrentFrame() const { return _pressCount; }
    /// The releases that did not end a drag.
    int ClickCountCurrentFrame() const { return _clickCount; }

    /// Releases every pointer now. A finger that is still down clicks nothing when it is lifted.
    void ResetTouches();
    static bool ShouldIgnoreEventsOnNoFocus() { return true; }

    float RepeatDelay() const { return _repeatDelay; }
    void SetRepeatDelay(float seconds) { _repeatDelay = seconds; }
    const std::string& HorizontalAxis() const { return _horizontalAxis; }
    void SetHorizontalAxis(std::string name) { _horizontalAxis = std::move(name); }
    const std::string& VerticalAxis() const { return _verticalAxis; }
    void SetVerticalAxis(std::string name) { _verticalAxis = std::move(name); }
    const std::string& SubmitButton() const { return _submitButton; }
    void SetSubmitButton(std::string name) { _submitButton = std::move(name); }
    const std::string& CancelButton() const { return _cancelButton; }
    void SetCancelButton(std::string name) { _cancelButton = std::move(name); }

    void UpdateModule() override;
    bool ShouldActivateModule() const override;
    void ActivateModule() override;
    void Process() override;

private:
    void OnPressed(const Engine::PointerEvent& pointer) override;
    void OnReleased(const Engine::PointerEvent& pointer) override;

    bool ProcessTouches();
    Engine::Vector2 RawMoveVector() const;
    bool SendMoveEventToSelectedObject();
    bool SendSubmitEventToSelectedObject();

    std::string _horizontalAxis = "Horizontal";
    std::string _verticalAxis = "Vertical";
    std::string _submitButton = "Submit";
    std::string _cancelButton = "Cancel";
    float _inputActionsPerSecond = 10;
    float _repeatDelay = 0.5f;
    bool _forceModuleActive = false;

    int _consecutiveMoveCount = 0;
    Engine::Vector2 _lastMoveVector{0};
    double _prevActionTime = 0;
    Engine::Vector2 _lastMousePosition{0};
    Engine::Vector2 _mousePosition{0};
    int _touchCount = 0;
    int _pressCount = 0;
    int _clickCount = 0;

    NERILO_FIELDS(SmartMultitouchInputModule, PointerInputModule, _horizontalAxis, _verticalAxis, _submitButton,
                  _cancelButton, _inputActionsPerSecond, _repeatDelay, _forceModuleActive)
};

} // namespace Ui
