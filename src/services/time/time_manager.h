#pragma once

#include <cstdint>

#include "core/events/subscribe_aggregator.h"
#include "core/helpers/date_time.h"

namespace Core {
class ITimeProvider;
}

namespace AppSystems {

struct GameContext;

/// Two clocks in Unix milliseconds: real UTC time, and the game clock, which starts out equal to it and then follows
/// scaled frame time. It also counts the player's total time in the game.
class TimeManager {
public:
    TimeManager(Core::ITimeProvider& frames, GameContext& context);

    int64_t TimestampMs() const;
    Core::DateTime DateTime() const;
    int64_t ScenicScaledTimestampMs() const;
    Core::DateTime ScenicScaledDateTime() const;

private:
    void HandleFrame();

    Core::ITimeProvider& _frames;
    GameContext& _context;
    Core::GameSubscribeAggregator _subscriptions;
    double _gameClockMs = 0;
    /// The fraction of a millisecond that the profile's whole-number total has not got yet.
    double _uncountedMs = 0;
};

} // namespace AppSystems
