/*
 * Turns each frame's touches, mouse and navigation buttons into UI events and counts them.
 * UpdateModule clears the press and click counts and samples the mouse; Process then handles
 * touches, falls back to the mouse if there are none, and ends with move, submit and cancel for
 * the selected object. OnPressed and OnReleased do the counting, so the counts stay readable until
 * the next UpdateModule.
 */
#include "ui/framework/smart_multitouch_input_module.h"

#include "engine/base/time.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/events/dispatch.h"

namespace Ui {

using namespace Engine;

namespace {

constexpr std::size_t MostTouches = 2;

// Works on length first, then on the larger axis. (0.5, 0.3) has length 0.58 and gives None; (0.5,
// 0.5) has length 0.71 and, as a tie goes to the vertical axis, gives Up.
MoveDirection DirectionOf(Vector2 move) {
    constexpr float DeadZone = 0.6f;
    if (length(move) < DeadZone) {
        return MoveDirection::None;
    }
    if (std::abs(move.x) > std::abs(move.y)) {
        return move.x > 0 ? MoveDirection::Right : MoveDirection::Left;
    }
    return move.y > 0 ? MoveDirection::Up : MoveDirection::Down;
}

} // namespace

NERILO_REGISTER_COMPONENT(SmartMultitouchInputModule)

SmartMultitouchInputModule* SmartMultitouchInputModule::Current() {
    const EventSystem* system = EventSystem::Current();
    return system != nullptr ? dynamic_cast<SmartMultitouchInputModule*>(system->CurrentInputModule()) : nullptr;
}

// Zero as well when the current module is of another class, since the cast in Current then gives
// null.
int SmartMultitouchInputModule::TouchCount() {
    const SmartMultitouchInputModule* module = Current();
    return module != nullptr ? module->_touchCount : 0;
}

void SmartMultitouchInputModule::ResetTouches() {
    ReleaseAll(false);
    GetEventSystem().SetSelected(nullptr);
}

void SmartMultitouchInputModule::UpdateModule() {
    _clickCount = _pressCount = 0;
    if (Input::HasFocus()) {
        // The old position moves to _lastMousePosition in the same step, so ShouldActivateModule
        // can tell a movement by comparing the two.
        _lastMousePosition = std::exchange(_mousePosition, Input::MousePosition());
    }
    PointerInputModule::UpdateModule();
}

bool SmartMultitouchInputModule::ShouldActivateModule() const {
    return PointerInputModule::ShouldActivateModule() &&
           (_forceModuleActive || Input::ButtonWentDown(_submitButton) || Input::ButtonWentDown(_cancelButton) ||
            RawMoveVector() != Vector2(0) || _mousePosition != _lastMousePosition ||
            Input::WentDown(MouseButton::Left) || !Input::Touches().empty());
}

void SmartMultitouchInputModule::ActivateModule() {
    if (!Input::HasFocus()) {
        return;
    }
    // Both are set alike, so that activation itself does not look like a mouse movement.
    _mousePosition = _lastMousePosition = Input::MousePosition();
    if (EventSystem& system = GetEventSystem(); system.Selected() == nullptr) {
        system.SetSelected(system.FirstSelected());
    }
}

void SmartMultitouchInputModule::Process() {
    // Cleared before the focus check, so a game without focus reports no touches instead of the
    // last count.
    _touchCount = 0;
    if (!Input::HasFocus()) {
        return;
    }
    const bool keysUsed = UpdateSelected();
    if (!ProcessTouches()) {
        _touchCount += Input::WentUp(MouseButton::Left) ? 0 : 1;
        ProcessMouse();
    }
    // The order matters: keys used by the selected object suppress navigation, and a used move
    // suppresses submit and cancel for this frame.
    if (GetEventSystem().SendsNavigationEvents() && !keysUsed && !SendMoveEventToSelectedObject()) {
        SendSubmitEventToSelectedObject();
    }
}

void SmartMultitouchInputModule::OnPressed(const PointerEvent& /*pointer*/) {
    ++_pressCount;
}

void SmartMultitouchInputModule::OnReleased(const PointerEvent& pointer) {
    _clickCount += pointer.Dragging ? 0 : 1;
}

bool SmartMultitouchInputModule::ProcessTouches() {
    const auto touches = Input::Touches();
    // Empty for the first finger, then handed on from touch to touch. The optional keeps "no
    // finger yet" apart from a null object.
    std::optional<Object*> target;
    for (const Touch& touch : touches.first(std::min(touches.size(), MostTouches))) {
        _touchCount += touch.IsLifted() ? 0 : 1;
        target = ProcessTouch(touch, target);
    }
    // True even if all touches are just being lifted, so the mouse is not processed in that frame.
    return !touches.empty();
}

Vector2 SmartMultitouchInputModule::RawMoveVector() const {
    return {Input::RawAxis(_horizontalAxis), Input::RawAxis(_verticalAxis)};
}

bool SmartMultitouchInputModule::SendMoveEventToSelectedObject() {
    MoveEvent event;
    event.MoveVector = RawMoveVector();
    event.Direction = DirectionOf(event.MoveVector);
    if (event.Direction == MoveDirection::None) {
        _consecutiveMoveCount = 0;
        return false;
    }
    const bool similar = dot(event.MoveVector, _lastMoveVector) > 0;
    // With the defaults, a held direction moves at once, again after 0.5 s, then every 0.1 s: the
    // first move sets the count to 1, which selects the long pause, and the second sets it to 2. A
    // turn of 90 degrees or more restarts the count at 1.
    const float pause = similar && _consecutiveMoveCount == 1 ? _repeatDelay : 1 / _inputActionsPerSecond;
    if (Time::UnscaledElapsed() <= _prevActionTime + pause) {
        return false;
    }
    Dispatch::Send(GetEventSystem().Selected(), &IMoveHandler::OnMove, event);
    _consecutiveMoveCount = similar ? _consecutiveMoveCount + 1 : 1;
    _prevActionTime = Time::UnscaledElapsed();
    _lastMoveVector = event.MoveVector;
    return event.Used;
}

bool SmartMultitouchInputModule::SendSubmitEventToSelectedObject() {
    // One event serves both handlers, so the result is true if either used it.
    UiEvent event;
    if (Input::ButtonWentDown(_submitButton)) {
        Dispatch::Send(GetEventSystem().Selected(), &ISubmitHandler::OnSubmit, event);
    }
    if (Input::ButtonWentDown(_cancelButton)) {
        Dispatch::Send(GetEventSystem().Selected(), &ICancelHandler::OnCancel, event);
    }
    return event.Used;
}

} // namespace Ui
