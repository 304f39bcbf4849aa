/*
 * Turns presses, drags and the left and right keys into a number within a range. All of them end
 * in SetValue, which moves the fill and the handle and tells listeners, but does so only when the
 * clamped value differs from the old one.
 */
#include "engine/ui/controls/slider.h"

#include "engine/scene/component_registry.h"
#include "engine/ui/image.h"

namespace Engine {

NERILO_REGISTER_COMPONENT(Slider)

void Slider::SetValue(float value) {
    value = std::min(std::max(_minValue, value), _maxValue);
    if (std::exchange(_value, value) != value) {
        ShowValue();
        OnValueChanged.Invoke(value);
    }
}

void Slider::OnPointerDown(PointerEvent& event) {
    Selectable::OnPointerDown(event);
    // A press counts as a drag, so the handle jumps to the pointer at once.
    OnDrag(event);
}

void Slider::OnDrag(PointerEvent& event) {
    const RectTransform* track = _handle->ParentRect();
    if (Accepts(event) && track != nullptr) {
        const Rect& area = track->LocalRect();
        SetValue(
            Lerp(_minValue, _maxValue, InverseLerp(area.Min.x, area.Max().x, track->ScreenToLocal(event.Position).x)));
    }
}

void Slider::OnMove(MoveEvent& event) {
    constexpr float StepShare = 0.1f;
    if (IsInteractable() && (event.Direction == MoveDirection::Left || event.Direction == MoveDirection::Right)) {
        // With a range of 0 to 10, a step is 1; from 9.5 it reaches 10.5, which SetValue clamps to
        // 10.
        SetValue(_value + (_maxValue - _minValue) * (event.Direction == MoveDirection::Left ? -StepShare : StepShare));
    }
}

void Slider::ShowValue() const {
    const float share = InverseLerp(_minValue, _maxValue, _value);
    _fill->SetFillAmount(share);
    _handle->SetAnchors({share, _handle->AnchorMin().y}, {share, _handle->AnchorMax().y});
}

} // namespace Engine
