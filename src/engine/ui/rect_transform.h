#pragma once

#include "engine/scene/transform.h"
#include "engine/ui/placement.h"

#include <array>
#include <optional>

namespace Engine {

class Canvas;
class CanvasGroup;
class ContentFitter;
class GradientFill;
class Graphic;
class GreyOut;
class LayoutElement;
class LayoutGroup;
class Mask;

/// The enabled interface components of one object, so that layout, drawing and ray casts need not search for them.
struct UiParts {
    Canvas* OwnCanvas = nullptr;
    CanvasGroup* Group = nullptr;
    Mask* Clip = nullptr;
    Graphic* Visual = nullptr;
    GradientFill* Gradient = nullptr;
    GreyOut* Grey = nullptr;
    LayoutGroup* Arranger = nullptr;
    LayoutElement* Element = nullptr;
    ContentFitter* Fitter = nullptr;
};

/// A rectangle placed relative to its parent's. Its local origin is its pivot; world units are screen pixels.
class RectTransform final : public Transform {
public:
    /// Throws when the object has a plain transform.
    static RectTransform& Of(const Object& object);
    /// Null for no object, or one with a plain transform.
    static RectTransform* Find(const Object* object);
    RectTransform* ParentRect() const;

    Vector2 AnchorMin() const { return _anchors.Min; }
    Vector2 AnchorMax() const { return _anchors.Max; }
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 Pivot() const { return _pivotShare; }
    void SetPivot(Vector2 pivot);

    /// The pivot's offset from the anchors.
    Vector2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vector2 position);
    void SetLocalPosition(Vector3 position) override;
    /// The size beyond the span of the anchors.
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 sizeDelta);

    /// The corners' offsets from their anchors.
    Vector2 OffsetMin() const { return _anchoredPosition - _sizeDelta * _pivotShare; }
    Vector2 OffsetMax() const { return OffsetMin() + _sizeDelta; }
    void SetOffsets(Vector2 min, Vector2 max);
    /// Covers the parent exactly.
    void Stretch();

    const Rect& LocalRect() const { return _rect; }
    Vector2 Size() const { return _rect.Size; }
    /// Bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> WorldCorners() const;
    /// The upright box round it, in pixels.
    Rect ScreenRect() const;
    Vector2 ScreenToLocal(Vector2 screenPoint) const { return InverseTransformPoint({screenPoint, 0}); }
    bool ContainsScreenPoint(Vector2 screenPoint) const;

    UiParts& Parts() { return _parts; }
    const UiParts& Parts() const { return _parts; }

    /// The size that a template or code gave it, whatever a layout has made of it since. 0 leaves it to the layout.
    Vector2 OwnSize() const { return _ownSize; }
    /// For layouts: puts the left or top side at `inset` from the parent's, and sets the length.
    void Drive(int axis, float inset, float length);
    /// For layouts: sets the length about the pivot.
    void DriveLength(int axis, float length);

private:
    friend class Layout;

    void OnFieldsRead() override;
    void OnParentChanged() override;
    void OnChildrenChanged() override;

    Rect ParentArea() const;
    Vector2 AnchorPoint() const;
    void Changed();
    void UpdateRect();

    Anchors _anchors;
    Vector2 _pivotShare{0.5f};
    Vector2 _anchoredPosition{0};
    Vector2 _sizeDelta{0};
    Vector2 _ownSize{0};
    Rect _rect;
    UiParts _parts;
    bool _layoutQueued = false;

    // As the template wrote it.
    std::optional<Anchors> _anchor;
    std::optional<Alignment> _pivot;
    std::optional<Vector2> _size;
    Vector2 _at{0};
    Edges _margin;

    NERILO_FIELDS(RectTransform, Transform, _anchor, _pivot, _size, _at, _margin)
};

} // namespace Engine
