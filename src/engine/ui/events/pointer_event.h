#pragma once

#include "engine/base/handle.h"
#include "engine/input/input.h"

#include <cstdint>
#include <vector>

namespace Engine {

class Object;

/// What all events of the interface have.
struct UiEvent {
    /// Set by a handler that wants nothing else to come of the same input.
    bool Used = false;
};

enum class MoveDirection { None, Left, Right, Up, Down };

/// A step with the arrow keys.
struct MoveEvent : UiEvent {
    Vector2 MoveVector{0};
    MoveDirection Direction = MoveDirection::None;
};

/// The state of one pointer: a finger or a mouse button. It is kept up to date in place, from press to release.
struct PointerEvent : UiEvent {
    /// A touch's id; the mouse's buttons are -1, -2 and -3.
    int PointerId = 0;
    MouseButton Button = MouseButton::Left;
    Vector2 Position{0};
    /// Pixels moved since the last frame.
    Vector2 Delta{0};
    Vector2 PressPosition{0};
    Vector2 ScrollDelta{0};

    /// What the pointer is over now, and what it was over at the press.
    Handle<Object> CurrentHit;
    Handle<Object> PressHit;
    /// The object last entered, and all objects that have been told of the entry.
    Handle<Object> Entered;
    std::vector<Handle<Object>> Hovered;
    /// The receivers of the up, the click and the drag.
    Handle<Object> Pressed;
    Handle<Object> ClickReceiver;
    Handle<Object> DragReceiver;
    Handle<Object> LastPressed;

    bool EligibleForClick = false;
    bool UseDragThreshold = true;
    bool Dragging = false;
    /// The press ends without the player letting go: a scroll view took it over, or the focus was lost.
    bool Cancelled = false;
    int ClickCount = 0;
    double ClickTime = 0;
    /// The frame in which the press began.
    std::int64_t PressFrame = 0;
};

} // namespace Engine
