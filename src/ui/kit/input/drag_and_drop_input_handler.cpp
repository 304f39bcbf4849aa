/*
 * Splits one press between this object's own actions and a fallback object. The owner starts
 * undecided; the first OnDrag calls that pass the click limits settle it through Decide, and it
 * then holds until OnPointerUp or SetData resets it. A press released while still undecided is a
 * click. While the fallback is available, it also gets the press and the release, whoever owns the
 * drag.
 */
#include "ui/kit/input/drag_and_drop_input_handler.h"

#include "engine/base/time.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/events/dispatch.h"

namespace Ui {

using namespace Engine;

namespace {

/// Calls a copy, since the action may call `SetData`.
void Call(const DragAndDropInputHandler::Action& action, PointerEvent& event) {
    if (const auto copy = action) {
        copy(event);
    }
}

} // namespace

NERILO_REGISTER_COMPONENT(DragAndDropInputHandler)

void DragAndDropInputHandler::SetData(DragAxis dragAxis, Object* eventFallbackObject, Action onClick,
                                      Action onDragBegin, Action onDrag, Action onDragEnd) {
    _dragValidAxis = dragAxis;
    _eventFallbackObject = eventFallbackObject;
    _onClick = std::move(onClick);
    _onDragBegin = std::move(onDragBegin);
    _onDrag = std::move(onDrag);
    _onDrop = std::move(onDragEnd);
    // Called in the middle of a drag, this makes the next OnDrag choose an owner again, still
    // measured from the same press.
    _dragOwner = DragOwner::Undecided;
}

void DragAndDropInputHandler::OnPointerDown(PointerEvent& event) {
    _pointerDownTime = Time::UnscaledElapsed();
    // Kept in the rect's local space, so DragBeginOffset is measured in local units and not in
    // screen pixels.
    _pointerDownPos = _rect->ScreenToLocal(event.Position);
    if (_dragFallbackAvailable) {
        Dispatch::Bubble(_eventFallbackObject.Get(), &IPointerDownHandler::OnPointerDown, event);
        Dispatch::Bubble(_eventFallbackObject.Get(), &IBeginDragHandler::OnBeginDrag, event);
    }
}

void DragAndDropInputHandler::OnDrag(PointerEvent& event) {
    if (_dragOwner == DragOwner::Undecided) {
        _dragOwner = Decide(event);
        if (_dragOwner == DragOwner::Self) {
            Call(_onDragBegin, event);
        } else if (_dragOwner == DragOwner::Fallback) {
            Dispatch::Bubble(_eventFallbackObject.Get(), &IBeginDragHandler::OnBeginDrag, event);
        }
    }
    if (_dragOwner == DragOwner::Self) {
        Call(_onDrag, event);
    } else if (_dragOwner == DragOwner::Fallback) {
        Dispatch::Bubble(_eventFallbackObject.Get(), &IDragHandler::OnDrag, event);
    }
}

void DragAndDropInputHandler::OnPointerUp(PointerEvent& event) {
    // The reset comes before the action, so an action that calls SetData finds no drag in
    // progress. The old value then picks between drop and click.
    const DragOwner owner = std::exchange(_dragOwner, DragOwner::Undecided);
    if (owner == DragOwner::Self) {
        Call(_onDrop, event);
    } else if (owner == DragOwner::Undecided && !event.Cancelled) {
        // Only OnDrag sets an owner, so a long press that never moves still ends here as a click.
        Call(_onClick, event);
    }
    if (_dragFallbackAvailable) {
        Dispatch::Bubble(_eventFallbackObject.Get(), &IPointerUpHandler::OnPointerUp, event);
        Dispatch::Bubble(_eventFallbackObject.Get(), &IEndDragHandler::OnEndDrag, event);
    }
}

DragAndDropInputHandler::DragOwner DragAndDropInputHandler::Decide(const PointerEvent& event) const {
    if (!_dragFallbackAvailable) {
        return DragOwner::Self;
    }
    const Vector2 moved = abs(_rect->ScreenToLocal(event.Position) - _pointerDownPos);
    // Both limits must hold to stay undecided: a move of 3 units waits at 0.05 s but is decided at
    // 0.2 s.
    if (Time::UnscaledElapsed() - _pointerDownTime <= ClickTimeOut && length(moved) <= DragBeginOffset) {
        return DragOwner::Undecided;
    }
    // A move of (8, 3) is horizontal, as 8 > 6, while (8, 5) is vertical, as 8 < 10. Sideways
    // drags must be clearly flat.
    const DragAxis axis = moved.x > moved.y * HorizontalMoveMaxTg ? DragAxis::Horizontal : DragAxis::Vertical;
    return _dragValidAxis == axis || _dragValidAxis == DragAxis::Both ? DragOwner::Self : DragOwner::Fallback;
}

} // namespace Ui
