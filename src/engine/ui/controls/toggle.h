#pragma once

#include "engine/base/event.h"
#include "engine/ui/controls/selectable.h"

namespace Engine {

/// A switch that shows its check mark while it is on.
class Toggle final : public Clickable {
public:
    bool IsOn() const { return _isOn; }
    void SetOn(bool on);

    Event<bool> OnValueChanged;

private:
    void OnCreated() override;
    void Activate() override { SetOn(!_isOn); }
    void ShowValue() const;

    Handle<Object> _checkmark;
    bool _isOn = false;

    NERILO_FIELDS(Toggle, Clickable, _checkmark, _isOn)
};

} // namespace Engine
