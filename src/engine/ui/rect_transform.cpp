/*
 * Derives a rectangle's place and size from its parent's area, its anchors, its pivot, an offset
 * and a size delta. The setters store these inputs and `UpdateRect` computes the result, handing a
 * changed rectangle on to the children. Changes that can affect a surrounding layout also request
 * one, while layouts write their results through `Drive` and `DriveLength`.
 */
#include "engine/ui/rect_transform.h"

#include "engine/scene/component_registry.h"
#include "engine/ui/layout/layout.h"

namespace Engine {

NERILO_REGISTER_COMPONENT(RectTransform)

RectTransform& RectTransform::Of(const Object& object) {
    RectTransform* rect = Find(&object);
    if (rect == nullptr) {
        throw Exception("\"{}\" has no RectTransform", object.Path());
    }
    return *rect;
}

RectTransform* RectTransform::Find(const Object* object) {
    // Null for a null object and for one with another kind of transform.
    return object != nullptr ? dynamic_cast<RectTransform*>(&object->GetTransform()) : nullptr;
}

RectTransform* RectTransform::ParentRect() const {
    return Find(GetObject().Parent());
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    if (min != _anchors.Min || max != _anchors.Max) {
        _anchors = {min, max};
        Changed();
    }
}

void RectTransform::SetPivot(Vector2 pivot) {
    if (std::exchange(_pivotShare, pivot) != pivot) {
        Changed();
    }
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    if (std::exchange(_anchoredPosition, position) != position) {
        // A move changes no size, so the surrounding layout is not asked for.
        UpdateRect();
    }
}

void RectTransform::SetLocalPosition(Vector3 position) {
    // Solved backwards from the position, or the next `UpdateRect` would move the rectangle back.
    _anchoredPosition = Vector2(position) - AnchorPoint();
    Transform::SetLocalPosition(position);
}

void RectTransform::SetSizeDelta(Vector2 sizeDelta) {
    // Both are compared, since a layout may have driven the delta away from the own size.
    if (_sizeDelta != sizeDelta || _ownSize != sizeDelta) {
        _sizeDelta = _ownSize = sizeDelta;
        Changed();
    }
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    SetSizeDelta(max - min);
    // Needs the new size delta. Offsets of 10 and -10 give a delta of -20 and, with a central
    // pivot, a position of 10 - 10 = 0.
    SetAnchoredPosition(min + _sizeDelta * _pivotShare);
}

void RectTransform::Stretch() {
    SetAnchors(Vector2(0), Vector2(1));
    SetOffsets(Vector2(0), Vector2(0));
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    const Vector2 min = _rect.Min;
    const Vector2 max = _rect.Max();
    return {TransformPoint({min, 0}), TransformPoint({min.x, max.y, 0}), TransformPoint({max, 0}),
            TransformPoint({max.x, min.y, 0})};
}

Rect RectTransform::ScreenRect() const {
    const auto corners = WorldCorners();
    // Starts from a corner, since starting from zero would pull the origin into the box.
    Vector2 min = corners[0];
    Vector2 max = min;
    for (const Vector2 corner : corners) {
        min = glm::min(min, corner);
        max = glm::max(max, corner);
    }
    return {min, max - min};
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
    // The box first: it is cheaper, and a rectangle scaled to nothing would take every point for its pivot.
    return ScreenRect().Contains(screenPoint) && _rect.Contains(ScreenToLocal(screenPoint));
}

void RectTransform::Drive(int axis, float inset, float length) {
    const bool horizontal = axis == Horizontal;
    _anchors.Min[axis] = _anchors.Max[axis] = horizontal ? 0 : 1;
    _sizeDelta[axis] = length;
    // The inset counts from the left or the top, but y points up: inset 10, length 40 and a
    // central pivot give 30 across and -30 down. The own size stays as it was, for later
    // measuring.
    _anchoredPosition[axis] = (horizontal ? inset : -inset - length) + length * _pivotShare[axis];
    UpdateRect();
}

void RectTransform::DriveLength(int axis, float length) {
    // Takes off what the anchors already contribute: a length of 150 stretched over a parent of
    // 200 needs a delta of -50.
    _sizeDelta[axis] = length - ParentArea().Size[axis] * (_anchors.Max[axis] - _anchors.Min[axis]);
    UpdateRect();
}

void RectTransform::OnFieldsRead() {
    // With neither anchors nor a size, it fills its parent.
    _anchors = _anchor.value_or(_size ? Anchors() : Anchors{Vector2(0), Vector2(1)});
    for (const int axis : {Horizontal, Vertical}) {
        const bool stretches = _anchors.Min[axis] != _anchors.Max[axis];
        // Unless a pivot is given, it follows a point anchor, so a rectangle tied to the right
        // edge lies inside it.
        const float side = stretches ? 0.5f : _anchors.Min[axis];
        _pivotShare[axis] = _pivot ? _pivot->Share[axis] : side;
        _ownSize[axis] = _size ? (*_size)[axis] : 0;
        _sizeDelta[axis] = stretches ? -_margin.Sum()[axis] : _ownSize[axis];
        // Margins push inwards: 10 at a right anchor gives -10. Stretched between margins of 20
        // and 10 with a central pivot, the delta is -30 and the position 5.
        _anchoredPosition[axis] =
            _at[axis] + glm::mix(_margin.Min[axis], -_margin.Max[axis], stretches ? _pivotShare[axis] : side);
    }
    UpdateRect();
}

void RectTransform::OnParentChanged() {
    Changed();
}

void RectTransform::OnChildrenChanged() {
    if (_parts.Arranger != nullptr) {
        Layout::Request(*this);
    }
}

Rect RectTransform::ParentArea() const {
    const RectTransform* parent = ParentRect();
    return parent != nullptr ? parent->_rect : Rect();
}

Vector2 RectTransform::AnchorPoint() const {
    const Rect area = ParentArea();
    return area.Min + area.Size * glm::mix(_anchors.Min, _anchors.Max, _pivotShare);
}

void RectTransform::Changed() {
    UpdateRect();
    Layout::Request(*this);
}

void RectTransform::UpdateRect() {
    // Calls the base class, as the override would rewrite the anchored position. It comes before
    // the early return because a mere move leaves `_rect` equal.
    Transform::SetLocalPosition({AnchorPoint() + _anchoredPosition, LocalPosition().z});
    const Vector2 size = ParentArea().Size * (_anchors.Max - _anchors.Min) + _sizeDelta;
    // Relative to the pivot: a size of 100 with a central pivot starts at -50.
    const Rect rect{-size * _pivotShare, size};
    // Children depend on nothing but this rectangle, so an equal one ends the descent.
    if (std::exchange(_rect, rect) == rect) {
        return;
    }
    for (const auto& child : GetObject().Children()) {
        if (RectTransform* below = Find(child.get())) {
            below->UpdateRect();
        }
    }
    if (_parts.Arranger != nullptr || _parts.Fitter != nullptr) {
        Layout::Request(*this);
    }
}

} // namespace Engine
