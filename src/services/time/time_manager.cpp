/*
 * Reads real time from the engine on demand, while one frame handler moves the game clock by
 * scaled frame time and adds unscaled frame time to the profile's total.
 */
#include "services/time/time_manager.h"

#include "core/time/time_provider.h"
#include "engine/base/time.h"
#include "profile/game_data.h"
#include "services/context/game_context.h"

namespace AppSystems {

TimeManager::TimeManager(Core::ITimeProvider& frames, GameContext& context)
    : _frames(frames), _context(context), _gameClockMs(static_cast<double>(TimestampMs())) {
    _subscriptions.ListenGameEvent(frames.OnUpdate, this, &TimeManager::HandleFrame);
}

int64_t TimeManager::TimestampMs() const {
    return Engine::Time::UtcNowMs();
}

Core::DateTime TimeManager::DateTime() const {
    return Core::FromUnixMilliseconds(TimestampMs());
}

int64_t TimeManager::ScenicScaledTimestampMs() const {
    return static_cast<int64_t>(_gameClockMs);
}

Core::DateTime TimeManager::ScenicScaledDateTime() const {
    return Core::FromUnixMilliseconds(ScenicScaledTimestampMs());
}

void TimeManager::HandleFrame() {
    _gameClockMs += _frames.DeltaTime() * 1000.0f;
    if (_context.Data) {
        double wholeMs = 0;
        // modf splits off the whole milliseconds and leaves the rest for the next frame: 0.4
        // carried plus 16.7 gives 17.1, so 17 are added and 0.1 is kept.
        _uncountedMs = std::modf(_uncountedMs + _frames.UnscaledDeltaTime() * 1000.0, &wholeMs);
        _context.Data->Common.Time.TotalTimeInGameMs += static_cast<int64_t>(wholeMs);
    }
}

} // namespace AppSystems
