#pragma once

#include "engine/base/event.h"
#include "engine/ui/events/handlers.h"
#include "engine/ui/ui_component.h"

namespace Engine {

/// Moves a larger content within its own rectangle, by drag and by wheel, with inertia and springy ends. It clips the
/// content and catches pointers between its items.
class ScrollView : public UiComponent,
                   public IPotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    RectTransform& Content() const { return *_content; }
    /// The content's parent.
    RectTransform& Viewport() const;

    /// 0 shows the content's left or bottom end, and 1 its right or top end. These bring the layout up to date first.
    Vector2 NormalizedPosition() const;
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float position) { SetNormalizedPosition(Horizontal, position); }
    void SetVerticalNormalizedPosition(float position) { SetNormalizedPosition(Vertical, position); }

    /// Of the content, in units per second.
    Vector2 Velocity() const { return _velocity; }
    void StopMovement();
    bool IsDragged() const { return _draggingPointer.has_value(); }

    void OnPotentialDrag(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void OnScroll(PointerEvent& event) override;

    /// Gives the normalized position, in each frame in which the content has moved.
    Event<Vector2> OnValueChanged;

protected:
    void OnCreated() override;
    void OnDisabled() override;

private:
    /// The anchored positions at which the content shows its right and top ends (`Min`), and its left and bottom ends.
    Rect Travel() const;
    bool Scrolls(int axis) const { return axis == Horizontal ? _horizontal : _vertical; }
    void SetNormalizedPosition(int axis, float position);
    void OnLateFrame() override;
    float Coast(int axis, float position, const Rect& travel, float seconds);

    Handle<RectTransform> _content;
    bool _horizontal = false;
    bool _vertical = true;

    std::optional<int> _draggingPointer;
    Vector2 _dragStartPoint{0};
    Vector2 _dragStartPosition{0};
    Vector2 _lastPosition{0};
    Vector2 _velocity{0};
    /// The part of the wheel's turn that the content has yet to follow.
    Vector2 _wheelDebt{0};

    NERILO_FIELDS(ScrollView, UiComponent, _content, _horizontal, _vertical)
};

} // namespace Engine
