#pragma once

#include "engine/ui/events/pointer_event.h"

// What a component implements to hear of input. A press, click, drag, drop or scroll goes to the first object that
// handles it, from the one that was hit upwards.
namespace Engine {

struct IPointerEnterHandler {
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEvent& event) = 0;
};

struct IPointerExitHandler {
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEvent& event) = 0;
};

struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEvent& event) = 0;
};

/// Goes to the object that took the press, wherever the pointer is by then.
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEvent& event) = 0;
};

/// Pressed and released on the same object.
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEvent& event) = 0;
};

/// At the press, to the object that would receive a drag.
struct IPotentialDragHandler {
    virtual ~IPotentialDragHandler() = default;
    virtual void OnPotentialDrag(PointerEvent& event) = 0;
};

/// Only for an object that also handles the drag itself.
struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEvent& event) = 0;
};

struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEvent& event) = 0;
};

struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEvent& event) = 0;
};

struct IDropHandler {
    virtual ~IDropHandler() = default;
    virtual void OnDrop(PointerEvent& event) = 0;
};

struct IScrollHandler {
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEvent& event) = 0;
};

struct ISelectHandler {
    virtual ~ISelectHandler() = default;
    virtual void OnSelect(UiEvent& event) = 0;
};

struct IDeselectHandler {
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect(UiEvent& event) = 0;
};

/// In every frame, to the selected object. So are the three below, when their keys are pressed.
struct IUpdateSelectedHandler {
    virtual ~IUpdateSelectedHandler() = default;
    virtual void OnUpdateSelected(UiEvent& event) = 0;
};

struct IMoveHandler {
    virtual ~IMoveHandler() = default;
    virtual void OnMove(MoveEvent& event) = 0;
};

struct ISubmitHandler {
    virtual ~ISubmitHandler() = default;
    virtual void OnSubmit(UiEvent& event) = 0;
};

struct ICancelHandler {
    virtual ~ICancelHandler() = default;
    virtual void OnCancel(UiEvent& event) = 0;
};

} // namespace Engine
