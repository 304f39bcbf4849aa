/*
 * Shows presses by brightness and passes accepted clicks and submits on to Activate. A press
 * counts when the control is interactable and the left button made it; it then darkens the graphic
 * and selects the object.
 */
#include "engine/ui/controls/selectable.h"

#include "engine/scene/component_registry.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/graphic.h"

namespace Engine {

NERILO_REGISTER_COMPONENT(Button)

void Selectable::SetInteractable(bool interactable) {
    _interactable = interactable;
    // Repaints at once, which also ends the dark look of a press still going on.
    ShowPressed(false);
}

void Selectable::OnPointerDown(PointerEvent& event) {
    if (!Accepts(event)) {
        return;
    }
    ShowPressed(true);
    if (EventSystem* system = EventSystem::Current()) {
        system->SetSelected(&GetObject());
    }
}

void Selectable::OnPointerUp(PointerEvent& /*event*/) {
    // Not checked with Accepts, since the control may have been disabled during the press.
    ShowPressed(false);
}

void Selectable::ShowPressed(bool pressed) const {
    constexpr float PressedBrightness = 0.85f;
    constexpr float DisabledBrightness = 0.7f;
    if (auto* graphic = GetObject().FindComponent<Graphic>()) {
        graphic->SetBrightness(!_interactable ? DisabledBrightness : pressed ? PressedBrightness : 1);
    }
}

void Clickable::OnPointerClick(PointerEvent& event) {
    if (Accepts(event)) {
        Activate();
    }
}

void Clickable::OnSubmit(UiEvent& /*event*/) {
    if (IsInteractable()) {
        Activate();
    }
}

} // namespace Engine
