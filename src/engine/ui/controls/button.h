/*
 * Turns the activation it gets from its base class into an event for others to subscribe to.
 */
#pragma once

#include "engine/base/event.h"
#include "engine/ui/controls/selectable.h"

namespace Engine {

/// A plain button.
class Button final : public Clickable {
public:
    Event<> OnClick;

private:
    void Activate() override { OnClick.Invoke(); }

    NERILO_FIELDS(Button, Clickable)
};

} // namespace Engine
