#pragma once

#include "core/events/game_event.h"

namespace Core {

/// The frame clock that drives the game's own code. Lengths are in seconds.
class ITimeProvider {
public:
    virtual ~ITimeProvider() = default;

    /// Scaled: 0 while the game's time is stopped.
    virtual float DeltaTime() const = 0;
    virtual float UnscaledDeltaTime() const = 0;
    virtual float FixedDeltaTime() const = 0;

    GameEvent<> OnUpdate;
    GameEvent<> OnFixedUpdate;
};

} // namespace Core
