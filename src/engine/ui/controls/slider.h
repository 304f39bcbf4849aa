#pragma once

#include "engine/base/event.h"
#include "engine/ui/controls/selectable.h"

namespace Engine {

class Image;

/// Picks a number by sliding a handle across its parent, from left to right.
class Slider final : public Selectable, public IPotentialDragHandler, public IDragHandler, public IMoveHandler {
public:
    float Value() const { return _value; }
    /// Clamped to the range.
    void SetValue(float value);

    void OnPointerDown(PointerEvent& event) override;
    void OnPotentialDrag(PointerEvent& event) override { event.UseDragThreshold = false; }
    void OnDrag(PointerEvent& event) override;
    void OnMove(MoveEvent& event) override;

    Event<float> OnValueChanged;

private:
    void OnCreated() override { ShowValue(); }
    void ShowValue() const;

    Handle<Image> _fill;
    Handle<RectTransform> _handle;
    float _minValue = 0;
    float _maxValue = 1;
    float _value = 0;

    NERILO_FIELDS(Slider, Selectable, _fill, _handle, _minValue, _maxValue, _value)
};

} // namespace Engine
