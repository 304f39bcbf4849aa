#pragma once

#include "core/events/game_event.h"

namespace AppSystems {

/// What the rules may ask of the scripted tutorial.
class ITutorialState {
public:
    virtual ~ITutorialState() = default;

    /// Whether a line is being played; a skip does not count.
    virtual bool InProgress() const = 0;

    Core::GameEvent<> OnLineStarted;
};

} // namespace AppSystems
