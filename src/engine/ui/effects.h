#pragma once

#include "engine/ui/ui_component.h"

namespace Engine {

/// Clips its object and all below it, for the eye and for pointers, to the upright box round its rectangle.
class Mask final : public UiPart<Mask, &UiParts::Clip> {
    NERILO_FIELDS(Mask, UiComponent)
};

/// Multiplies its object's graphic by two colours that blend from top to bottom, or from left to right.
class GradientFill final : public UiPart<GradientFill, &UiParts::Gradient> {
public:
    Color FirstColor() const { return _first; }
    Color SecondColor() const { return _second; }
    void SetColors(Color first, Color second);

    /// The colour at a point of `area`.
    Color At(Vector2 point, const Rect& area) const;

private:
    Color _first;
    Color _second;
    bool _horizontal = false;

    NERILO_FIELDS(GradientFill, UiComponent, _first, _second, _horizontal)
};

/// Takes the colour out of its object's graphic: all of it at a factor of 1.
class GreyOut final : public UiPart<GreyOut, &UiParts::Grey> {
public:
    float Factor() const { return _factor; }
    void SetFactor(float factor) { _factor = Clamp01(factor); }

private:
    float _factor = 1;

    NERILO_FIELDS(GreyOut, UiComponent, _factor)
};

} // namespace Engine
