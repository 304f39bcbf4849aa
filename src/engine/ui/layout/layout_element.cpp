#include "engine/ui/layout/layout_element.h"

#include "engine/scene/component_registry.h"

namespace Engine {

NERILO_REGISTER_COMPONENT(LayoutElement)
NERILO_REGISTER_COMPONENT(ContentFitter)

void LayoutElement::SetPreferredSize(Vector2 size) {
    _preferredSize = size;
    RequestLayout();
}

void LayoutElement::SetIgnored(bool ignored) {
    // Before and after, since only one of the two states is part of the parent's layout.
    RequestLayout();
    _ignore = ignored;
    RequestLayout();
}

float LayoutElement::Limit(int axis, float length) const {
    return std::max(_maxSize[axis] > 0 ? std::min(length, _maxSize[axis]) : length, _minSize[axis]);
}

} // namespace Engine
