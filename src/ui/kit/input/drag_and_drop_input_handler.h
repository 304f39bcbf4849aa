#pragma once

#include "engine/ui/events/handlers.h"
#include "engine/ui/rect_transform.h"

#include <functional>

namespace Ui {

enum class DragAxis { Vertical, Horizontal, Both };

/// Makes its object draggable inside a scroll view: a drag along its own axis is its own, and any other goes on to the
/// object behind it.
class DragAndDropInputHandler final : public Engine::Component,
                                      public Engine::IPointerDownHandler,
                                      public Engine::IPointerUpHandler,
                                      public Engine::IDragHandler {
public:
    using Action = std::function<void(Engine::PointerEvent&)>;

    static constexpr float ClickTimeOut = 0.1f;
    static constexpr float DragBeginOffset = 5;
    static constexpr float HorizontalMoveMaxTg = 2;

    /// Any of the actions may be empty.
    void SetData(DragAxis dragAxis, Engine::Object* eventFallbackObject, Action onClick, Action onDragBegin,
                 Action onDrag, Action onDragEnd);
    void SetDragFallbackAvailable(bool available) { _dragFallbackAvailable = available; }

    void OnPointerDown(Engine::PointerEvent& event) override;
    void OnDrag(Engine::PointerEvent& event) override;
    void OnPointerUp(Engine::PointerEvent& event) override;

private:
    enum class DragOwner { Undecided, Self, Fallback };

    DragOwner Decide(const Engine::PointerEvent& event) const;

    Engine::Handle<Engine::RectTransform> _rect;
    Action _onClick;
    Action _onDragBegin;
    Action _onDrag;
    Action _onDrop;
    Engine::Handle<Engine::Object> _eventFallbackObject;
    DragAxis _dragValidAxis = DragAxis::Vertical;
    bool _dragFallbackAvailable = false;
    DragOwner _dragOwner = DragOwner::Undecided;
    double _pointerDownTime = 0;
    Engine::Vector2 _pointerDownPos{0};

    NERILO_FIELDS(DragAndDropInputHandler, Component, _rect)
};

} // namespace Ui
