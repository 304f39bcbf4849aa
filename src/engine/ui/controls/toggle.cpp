/*
 * Keeps a check mark in step with a flag, and tells listeners when the flag really changes, not at
 * creation.
 */
#include "engine/ui/controls/toggle.h"

#include "engine/scene/component_registry.h"

namespace Engine {

NERILO_REGISTER_COMPONENT(Toggle)

void Toggle::SetOn(bool on) {
    if (std::exchange(_isOn, on) != on) {
        ShowValue();
        OnValueChanged.Invoke(on);
    }
}

void Toggle::OnCreated() {
    ShowValue();
}

void Toggle::ShowValue() const {
    _checkmark->SetActive(_isOn);
}

} // namespace Engine
