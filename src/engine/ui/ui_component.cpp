/*
 * Passes a component's request for layout on with its rectangle.
 */
#include "engine/ui/ui_component.h"

#include "engine/ui/layout/layout.h"

namespace Engine {

void UiComponent::RequestLayout() const {
    Layout::Request(GetRectTransform());
}

} // namespace Engine
