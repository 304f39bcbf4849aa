/*
 * Registers the effects and works out gradient colours.
 */
#include "engine/ui/effects.h"

#include "engine/scene/component_registry.h"

namespace Engine {

NERILO_REGISTER_COMPONENT(Mask)
NERILO_REGISTER_COMPONENT(GradientFill)
NERILO_REGISTER_COMPONENT(GreyOut)

void GradientFill::SetColors(Color first, Color second) {
    _first = first;
    _second = second;
}

Color GradientFill::At(Vector2 point, const Rect& area) const {
    // The vertical blend starts at the largest y: in an area from 0 to 100, y = 75 gives a share
    // of 0.25.
    const float share =
        _horizontal ? InverseLerp(area.Min.x, area.Max().x, point.x) : InverseLerp(area.Max().y, area.Min.y, point.y);
    return Lerp(_first, _second, share);
}

} // namespace Engine
