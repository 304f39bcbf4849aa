#pragma once

#include "engine/ui/ui_component.h"

namespace Engine {

/// Says how the layout above it treats its object.
class LayoutElement final : public UiPart<LayoutElement, &UiParts::Element> {
public:
    /// Where it is above 0, it holds over the rectangle's own size.
    Vector2 PreferredSize() const { return _preferredSize; }
    void SetPreferredSize(Vector2 size);
    /// Its share of the room that is left along a row or a column.
    float Grow() const { return _grow; }
    /// The layout leaves it to its anchors.
    bool IsIgnored() const { return _ignore; }
    void SetIgnored(bool ignored);
    float Limit(int axis, float length) const;

private:
    Vector2 _preferredSize{0};
    Vector2 _minSize{0};
    /// 0 sets no limit.
    Vector2 _maxSize{0};
    float _grow = 0;
    bool _ignore = false;

    NERILO_FIELDS(LayoutElement, UiComponent, _preferredSize, _minSize, _maxSize, _grow, _ignore)
};

/// Sizes its object to its content: its layout's children, its text or its sprite.
class ContentFitter final : public UiPart<ContentFitter, &UiParts::Fitter> {
public:
    bool Fits(int axis) const { return axis == Horizontal ? _width : _height; }

private:
    bool _width = false;
    bool _height = false;

    NERILO_FIELDS(ContentFitter, UiComponent, _width, _height)
};

} // namespace Engine
