/*
 * Turns touches, or the mouse when there are none, into enter, exit, down, up, click, drag, drop
 * and scroll calls. Each pointer has a record that is updated in place: first its position and
 * hit, then Press, Release, Hover and Drag work on it. Press settles who is to receive the up, the
 * click and the drag, and the later steps rely on that choice. Handlers run in the middle of these
 * steps and may come back into them, so the order in which the record changes matters.
 */
#include "engine/ui/events/pointer_input_module.h"

#include "engine/base/time.h"
#include "engine/scene/component_registry.h"
#include "engine/system/window.h"
#include "engine/ui/canvases.h"
#include "engine/ui/events/dispatch.h"

namespace Engine {
namespace {

constexpr double RepeatedClickSeconds = 0.3;
constexpr std::array MouseButtons{MouseButton::Left, MouseButton::Right, MouseButton::Middle};

int PointerIdOf(MouseButton button) {
    // A button with the value 0 gets -1, and one with the value 2 gets -3.
    return -1 - static_cast<int>(button);
}

/// In pixels.
float DragThreshold() {
    constexpr float FewestPixels = 10;
    constexpr float Inches = 0.06f;
    // At 100 dpi, 0.06 inches are 6 pixels, so the minimum of 10 holds; at 400 dpi the threshold
    // is 24.
    return std::max(FewestPixels, Inches * Window::Dpi());
}

/// Tells the objects that the pointer has left and those that it has come over; a parent counts with its children.
void Hover(PointerEvent& pointer, Object* over) {
    // A null target does not return early, so objects still listed in Hovered get their exit even
    // if Entered is already null.
    if (over != nullptr && pointer.Entered == over) {
        return;
    }
    std::vector<Handle<Object>> chain;
    for (Object* object = over; object != nullptr; object = object->Parent()) {
        chain.emplace_back(object);
    }
    pointer.Entered = over;
    // The loops run over local lists, so a handler that leads back into Hover cannot change them
    // underway. Moving from one child to its sibling sends an exit and an enter to the children,
    // while their parent, being in both lists, hears nothing.
    const auto before = std::exchange(pointer.Hovered, chain);
    for (const auto& object : before) {
        if (std::ranges::count(chain, object.Get(), &Handle<Object>::Get) == 0) {
            Dispatch::Send(object.Get(), &IPointerExitHandler::OnPointerExit, pointer);
        }
    }
    for (const auto& object : chain) {
        if (std::ranges::count(before, object.Get(), &Handle<Object>::Get) == 0) {
            Dispatch::Send(object.Get(), &IPointerEnterHandler::OnPointerEnter, pointer);
        }
    }
}

void SendUp(PointerEvent& pointer, bool cancelled) {
    pointer.EligibleForClick = false;
    pointer.Cancelled = cancelled;
    // Taken out before the call, so that a release from inside the handler does not send a second
    // up.
    if (const auto pressed = std::exchange(pointer.Pressed, nullptr)) {
        pointer.LastPressed = pressed;
        Dispatch::Send(pressed.Get(), &IPointerUpHandler::OnPointerUp, pointer);
    }
}

void Drag(PointerEvent& pointer) {
    if (pointer.Delta == Vector2(0) || !pointer.DragReceiver) {
        return;
    }
    if (!pointer.Dragging) {
        // Measured from the place of the press, so slow movement adds up over the frames until it
        // counts as a drag.
        if (pointer.UseDragThreshold && distance(pointer.Position, pointer.PressPosition) < DragThreshold()) {
            return;
        }
        pointer.Dragging = true;
        Dispatch::Send(pointer.DragReceiver.Get(), &IBeginDragHandler::OnBeginDrag, pointer);
        // When a parent takes over the drag, as a scroll view does from a button in it, the
        // pressed object gets a cancelled up and the click is lost. An object that handles both
        // keeps its press and may still be clicked.
        if (pointer.Pressed != pointer.DragReceiver) {
            SendUp(pointer, true);
        }
    }
    Dispatch::Send(pointer.DragReceiver.Get(), &IDragHandler::OnDrag, pointer);
}

Object* HitOf(const Touch& touch, std::optional<Object*> only) {
    if (touch.Phase == TouchPhase::Cancelled) {
        return nullptr;
    }
    if (!only) {
        return Canvases::TopmostAt(touch.Position);
    }
    return std::ranges::count(Canvases::Raycast(touch.Position), *only) > 0 ? *only : nullptr;
}

} // namespace

NERILO_REGISTER_COMPONENT(PointerInputModule)

void PointerInputModule::UpdateModule() {
    if (!Input::HasFocus()) {
        // The presses must end before the records go, since the records hold who is waiting for an
        // up or an exit.
        ReleaseAll(true);
        _pointers.clear();
    }
}

void PointerInputModule::DeactivateModule() {
    ReleaseAll(true);
    GetEventSystem().SetSelected(nullptr);
}

void PointerInputModule::Process() {
    if (!Input::HasFocus()) {
        return;
    }
    UpdateSelected();
    for (const Touch& touch : Input::Touches()) {
        ProcessTouch(touch);
    }
    if (Input::Touches().empty()) {
        ProcessMouse();
    }
}

bool PointerInputModule::UpdateSelected() {
    UiEvent event;
    Dispatch::Send(GetEventSystem().Selected(), &IUpdateSelectedHandler::OnUpdateSelected, event);
    return event.Used;
}

Object* PointerInputModule::ProcessTouch(const Touch& touch, std::optional<Object*> only) {
    // A new id starts with the last touch's click time, count and pressed object, which Press
    // needs to recognise a double tap. For a known id the record stays as it is.
    const auto [entry, isNew] = _pointers.try_emplace(touch.Id, _lastLifted);
    PointerEvent& pointer = entry->second;
    Object* hit = HitOf(touch, only);
    pointer.PointerId = touch.Id;
    pointer.Used = false;
    pointer.Delta = touch.Position - std::exchange(pointer.Position, touch.Position);
    pointer.CurrentHit = hit;

    // A touch seen for the first time is pressed whatever its phase. If it is already lifted, the
    // release follows below in the same call, so a very short tap still clicks.
    if (isNew || touch.Phase == TouchPhase::Began) {
        Hover(pointer, hit);
        Press(pointer);
    }
    if (touch.IsLifted()) {
        Release(pointer, touch.Phase == TouchPhase::Cancelled);
        // Also empties Hovered before the record is kept, so the next touch that starts from it
        // does not inherit old entries.
        Hover(pointer, nullptr);
        _lastLifted = std::move(pointer);
        _pointers.erase(entry);
    } else {
        Hover(pointer, pointer.CurrentHit.Get());
        Drag(pointer);
    }
    return hit;
}

void PointerInputModule::ProcessMouse() {
    PointerEvent& left = _pointers[PointerIdOf(MouseButton::Left)];
    const auto inUse = [](MouseButton button) { return Input::IsHeld(button) || Input::WentUp(button); };
    // A resting mouse is not worth a ray cast.
    if (left.Position == Input::MousePosition() && Input::Wheel() == Vector2(0) &&
        std::ranges::none_of(MouseButtons, inUse)) {
        return;
    }
    // One ray cast serves all three buttons. The hit is read from the handle again for each, since
    // handlers run in between.
    const Handle<Object> hit = Canvases::TopmostAt(Input::MousePosition());
    for (const MouseButton button : MouseButtons) {
        ProcessMouseButton(button, hit.Get());
    }
    left.ScrollDelta = Input::Wheel();
    if (left.ScrollDelta != Vector2(0)) {
        Dispatch::Bubble(hit.Get(), &IScrollHandler::OnScroll, left);
    }
}

void PointerInputModule::ProcessMouseButton(MouseButton button, Object* hit) {
    PointerEvent& pointer = _pointers[PointerIdOf(button)];
    pointer.PointerId = PointerIdOf(button);
    pointer.Button = button;
    pointer.Used = false;
    pointer.Delta = Input::MousePosition() - std::exchange(pointer.Position, Input::MousePosition());
    pointer.CurrentHit = hit;

    if (Input::WentDown(button)) {
        Press(pointer);
    } else if (Input::WentUp(button)) {
        Release(pointer, false);
    }
    // The left button's record alone stands for hovering; otherwise an object would be entered
    // once for each button.
    if (button == MouseButton::Left) {
        Hover(pointer, pointer.CurrentHit.Get());
    }
    Drag(pointer);
}

void PointerInputModule::Press(PointerEvent& pointer) {
    // Reset before the handlers run, because OnPotentialDrag may switch the threshold off for this
    // press.
    pointer.EligibleForClick = pointer.UseDragThreshold = true;
    pointer.Dragging = pointer.Cancelled = false;
    // With no movement, Drag does nothing in the frame of the press.
    pointer.Delta = Vector2(0);
    pointer.PressPosition = pointer.Position;
    pointer.PressHit = pointer.CurrentHit;
    pointer.PressFrame = Time::FrameCount();

    Object* over = pointer.CurrentHit.Get();
    // Comes before the down event, whose handler may select its own object. A press inside the
    // selected object leaves the selection alone.
    if (Dispatch::FindReceiver<ISelectHandler>(over) != GetEventSystem().Selected()) {
        GetEventSystem().SetSelected(nullptr);
    }
    Object* tookPress = Dispatch::Bubble(over, &IPointerDownHandler::OnPointerDown, pointer);
    pointer.ClickReceiver = Dispatch::FindReceiver<IPointerClickHandler>(over);
    // If nothing handles the down, the click receiver counts as pressed, so that it gets the up
    // and repeated clicks can be counted.
    pointer.Pressed = tookPress != nullptr ? Handle<Object>(tookPress) : pointer.ClickReceiver;

    const double now = Time::UnscaledElapsed();
    // Timed from press to press: presses on one object at 1.0, 1.2 and 1.6 seconds give counts of
    // 1, 2 and 1.
    const bool soonAfter = now - std::exchange(pointer.ClickTime, now) < RepeatedClickSeconds;
    pointer.ClickCount = soonAfter && pointer.Pressed == pointer.LastPressed ? pointer.ClickCount + 1 : 1;

    pointer.DragReceiver = Dispatch::FindReceiver<IDragHandler>(over);
    Dispatch::Send(pointer.DragReceiver.Get(), &IPotentialDragHandler::OnPotentialDrag, pointer);
    OnPressed(pointer);
}

void PointerInputModule::Release(PointerEvent& pointer, bool cancelled) {
    // The receivers are taken out first, since a handler may release all pointers again.
    const auto clickReceiver = std::exchange(pointer.ClickReceiver, nullptr);
    const auto dragReceiver = std::exchange(pointer.DragReceiver, nullptr);
    // Read now, since SendUp clears the eligibility.
    const bool mayClick = pointer.EligibleForClick && !cancelled;
    const bool dragged = pointer.Dragging && dragReceiver;
    if (!cancelled) {
        OnReleased(pointer);
    }

    // Restored, not cleared, since a handler may release another pointer from inside this one's click.
    struct Restore {
        const PointerEvent*& Releasing;
        const PointerEvent* Outer;
        ~Restore() { Releasing = Outer; }
    } const restore{_releasing, std::exchange(_releasing, &pointer)};
    SendUp(pointer, cancelled);
    // Compares receivers, not hits: a press on a button's label and a release on its icon still
    // click the button.
    if (mayClick && clickReceiver == Dispatch::FindReceiver<IPointerClickHandler>(pointer.CurrentHit.Get())) {
        Dispatch::Send(clickReceiver.Get(), &IPointerClickHandler::OnPointerClick, pointer);
    }
    if (dragged) {
        // The drop comes before the end of the drag, and Dragging stays set until both have been
        // sent.
        Dispatch::Bubble(pointer.CurrentHit.Get(), &IDropHandler::OnDrop, pointer);
        Dispatch::Send(dragReceiver.Get(), &IEndDragHandler::OnEndDrag, pointer);
    }
    pointer.Dragging = false;
}

void PointerInputModule::ReleaseAll(bool cancelled) {
    // The records stay in the map, since a step that led here may still hold a reference to one.
    for (auto& [id, pointer] : _pointers) {
        Release(pointer, cancelled);
        Hover(pointer, nullptr);
    }
}

} // namespace Engine
