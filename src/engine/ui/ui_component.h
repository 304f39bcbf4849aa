#pragma once

#include "engine/ui/rect_transform.h"

namespace Engine {

/// A component that needs its object to be a rectangle.
class UiComponent : public Component {
public:
    RectTransform& GetRectTransform() const { return RectTransform::Of(GetObject()); }

protected:
    /// Has the layout that this object takes part in redone before the next drawing.
    void RequestLayout() const;

    NERILO_FIELDS(UiComponent, Component)
};

/// A component that stands in one slot of its rectangle's `UiParts` while it is enabled.
template <typename Self, Self* UiParts::* Slot>
class UiPart : public UiComponent {
protected:
    void OnEnabled() override {
        GetRectTransform().Parts().*Slot = static_cast<Self*>(this);
        RequestLayout();
    }

    void OnDisabled() override {
        RequestLayout();
        if (Self*& slot = GetRectTransform().Parts().*Slot; slot == this) {
            slot = nullptr;
        }
    }
};

} // namespace Engine
