/*
 * Scrolls by changing the content's anchored position between the two ends that Travel works out.
 * A drag sets the position straight from the pointer, while the wheel only adds to a debt. Each
 * late frame then either measures the velocity of a running drag or lets Coast pay off the debt,
 * or else apply inertia and the spring. The same step raises the event when the position differs
 * from that of the frame before.
 */
#include "engine/ui/controls/scroll_view.h"

#include "engine/base/time.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/effects.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout/layout.h"

namespace Engine {
namespace {

constexpr float UnitsPerWheelNotch = 240;
/// Units per second, below which it stops.
constexpr float RestingSpeed = 10;

// Each is the rate, per second, at which something dies down.
constexpr float Friction = 2;
constexpr float FrictionBeyondEnds = 30;
constexpr float SpringRate = 12;
constexpr float WheelRate = 18;
constexpr float VelocityRate = 20;

// The share that remains after this time. Being exponential, two half steps multiply to the same
// as one whole step, so movement hardly depends on the frame rate.
float Left(float rate, float seconds) {
    return std::exp(-rate * seconds);
}

float Within(const Rect& travel, int axis, float position) {
    return std::clamp(position, travel.Min[axis], travel.Max()[axis]);
}

/// How far the content follows a pull beyond its end: less and less, and never by the whole view.
float RubberBand(float pull, float viewLength) {
    constexpr float Give = 0.55f;
    // In a view of 100, a pull of 100 gives 55 / 1.55, about 35. The minimum length of 1 keeps an
    // empty view from causing a division by zero.
    return pull * Give / (1 + std::abs(pull) * Give / std::max(viewLength, 1.0f));
}

} // namespace

NERILO_REGISTER_COMPONENT(ScrollView)

RectTransform& ScrollView::Viewport() const {
    return RectTransform::Of(*_content->GetObject().Parent());
}

Rect ScrollView::Travel() const {
    // The content's size may depend on a layout that is still pending.
    Layout::Flush();
    const Rect& view = Viewport().LocalRect();
    const Vector2 scale = _content->LocalScale();
    const Vector2 spare = view.Size - _content->Size() * scale;
    const Vector2 contentMin = Vector2(_content->LocalPosition()) + _content->LocalRect().Min * scale;
    // The present position, shifted by the gap between the low corners of view and content, both
    // in the viewport's space.
    const Vector2 atLowEnd = _content->AnchoredPosition() + view.Min - contentMin;
    // A content that is smaller than the view rests at its pivot's side.
    const Vector2 overflow = glm::max(-spare, 0.0f);
    // A content of 300 in a view of 100 has a spare of -200, so the range is 200 long and ends at
    // the low-end position. A content of 60 with pivot 1 has 40 to spare: the range has no length
    // and sits 40 above the low-end position.
    return {atLowEnd - overflow + glm::max(spare, 0.0f) * _content->Pivot(), overflow};
}

Vector2 ScrollView::NormalizedPosition() const {
    const Rect travel = Travel();
    const Vector2 position = _content->AnchoredPosition();
    return {InverseLerp(travel.Max().x, travel.Min.x, position.x),
            InverseLerp(travel.Max().y, travel.Min.y, position.y)};
}

void ScrollView::SetNormalizedPosition(int axis, float position) {
    const Rect travel = Travel();
    Vector2 anchored = _content->AnchoredPosition();
    // Runs from the maximum to the minimum because the content moves down to show its top. In a
    // range 200 long, 0.25 lies 50 below the maximum. Not-a-number counts as 0.
    anchored[axis] = Lerp(travel.Max()[axis], travel.Min[axis], std::isnan(position) ? 0 : position);
    _content->SetAnchoredPosition(anchored);
    // Leftover velocity or wheel debt would carry the content away from the place just set.
    StopMovement();
}

void ScrollView::StopMovement() {
    _velocity = _wheelDebt = Vector2(0);
}

void ScrollView::OnPotentialDrag(PointerEvent& /*event*/) {
    StopMovement();
}

void ScrollView::OnBeginDrag(PointerEvent& event) {
    if (event.Button == MouseButton::Left) {
        _draggingPointer = event.PointerId;
        // Measured in the viewport, which stays put; in the content's own space the drag would
        // shift its own reference.
        _dragStartPoint = Viewport().ScreenToLocal(event.Position);
        _dragStartPosition = _content->AnchoredPosition();
    }
}

void ScrollView::OnDrag(PointerEvent& event) {
    // An empty optional equals no id, so drags that OnBeginDrag did not accept are ignored here
    // too.
    if (_draggingPointer != event.PointerId) {
        return;
    }
    const Rect travel = Travel();
    // Counted from the start of the drag, not from the last event, so the rubber band is not
    // applied to its own result.
    const Vector2 wanted = _dragStartPosition + Viewport().ScreenToLocal(event.Position) - _dragStartPoint;
    Vector2 position = _content->AnchoredPosition();
    for (const int axis : {Horizontal, Vertical}) {
        if (Scrolls(axis)) {
            const float allowed = Within(travel, axis, wanted[axis]);
            position[axis] = allowed + RubberBand(wanted[axis] - allowed, Viewport().Size()[axis]);
        }
    }
    _content->SetAnchoredPosition(position);
}

void ScrollView::OnEndDrag(PointerEvent& event) {
    if (_draggingPointer == event.PointerId) {
        _draggingPointer.reset();
    }
}

void ScrollView::OnScroll(PointerEvent& event) {
    // The usual wheel also serves a list that only runs sideways.
    const Vector2 notches = _vertical ? event.ScrollDelta : Vector2(event.ScrollDelta.x - event.ScrollDelta.y, 0);
    // Inertia gives way to the wheel, so that the two do not add up.
    _velocity = Vector2(0);
    // The flags count as 0 or 1 and cancel the axis that does not scroll. A vertical delta of 2
    // takes 480 units off the debt, which moves the content down.
    _wheelDebt -= notches * UnitsPerWheelNotch * Vector2(_horizontal, _vertical);
}

void ScrollView::OnCreated() {
    Object& object = GetObject();
    // Without a graphic of its own, the object could not be hit between the items.
    if (object.FindComponent<Graphic>() == nullptr) {
        object.AddComponent<HitArea>();
    }
    if (Object& viewport = Viewport().GetObject(); viewport.FindComponent<Mask>() == nullptr) {
        viewport.AddComponent<Mask>();
    }
}

void ScrollView::OnDisabled() {
    _draggingPointer.reset();
    StopMovement();
}

void ScrollView::OnLateFrame() {
    const float seconds = Time::UnscaledDeltaTime();
    const Rect travel = Travel();
    Vector2 position = _content->AnchoredPosition();
    // A frame that took no time would divide by zero.
    if (_draggingPointer && seconds > 0) {
        // Blends the measured speed with the old one, which smooths out jitter. Holding the
        // pointer still lets the value die down, and what is left at release starts the coasting.
        _velocity = Lerp((position - _lastPosition) / seconds, _velocity, Left(VelocityRate, seconds));
    }
    for (const int axis : {Horizontal, Vertical}) {
        if (!_draggingPointer && Scrolls(axis)) {
            position[axis] = Coast(axis, position[axis], travel, seconds);
        }
    }
    _content->SetAnchoredPosition(position);
    // The position is already applied, so the event reports where the content is now.
    if (std::exchange(_lastPosition, position) != position) {
        OnValueChanged.Invoke(NormalizedPosition());
    }
}

float ScrollView::Coast(int axis, float position, const Rect& travel, float seconds) {
    constexpr float Negligible = 0.5f;
    if (float& debt = _wheelDebt[axis]; debt != 0) {
        // Limited to the ends, so the wheel never pulls beyond them and the part of the debt that
        // does not fit is dropped.
        const float goal = Within(travel, axis, position + debt);
        // With a debt of 240 and a frame of 1/60 second, about 74 percent stays, so 178 remain and
        // the content moves 62.
        debt = (goal - position) * Left(WheelRate, seconds);
        debt = std::abs(debt) < Negligible ? 0 : debt;
        return goal - debt;
    }
    float& velocity = _velocity[axis];
    // Zero between the ends, otherwise the signed distance past the nearer one.
    const float beyond = position - Within(travel, axis, position);
    velocity *= Left(beyond != 0 ? FrictionBeyondEnds : Friction, seconds);
    velocity = std::abs(velocity) < RestingSpeed ? 0 : velocity;
    if (velocity == 0 && std::abs(beyond) < Negligible) {
        // Left alone within rounding, or it would report a change in every frame.
        return std::abs(beyond) < Negligible / 100 ? position : position - beyond;
    }
    // The spring takes back a share of the excess: about 18 percent in 1/60 second, so 50 units
    // beyond shrink by 9 before the velocity is added.
    return position - beyond * (1 - Left(SpringRate, seconds)) + velocity * seconds;
}

} // namespace Engine
