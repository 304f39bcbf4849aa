/*
 * Keeps each timer as a target timestamp in the profile, so the time left is worked out on demand
 * and nothing has to tick. Each timer also records which of the two clocks its target is compared
 * with. All access to timers goes through Data(), which needs Init to have run and a profile to be
 * present in the context.
 */
#include "services/time/timers_manager.h"

#include "core/injection/dependency_scope.h"
#include "profile/game_data.h"
#include "services/context/game_context.h"
#include "services/time/time_manager.h"

namespace AppSystems {

void TimersManager::Init() {
    Core::DependencyScope::Game().Inject(_context, _time);
}

bool TimersManager::CheckTimerExists(const std::string& id) const {
    return Data().Timers.contains(id);
}

bool TimersManager::CheckTimerExpired(const std::string& id) const {
    // A timer has expired at the very millisecond of its target: a target of 5000 with the clock
    // at 5000 leaves 0.
    return TimeLeftOfExisting(id) <= 0;
}

int64_t TimersManager::GetTimeLeftMs(const std::string& id) const {
    return CheckTimerExists(id) ? TimeLeftOfExisting(id) : 0;
}

void TimersManager::SetTimer(const std::string& id, int64_t targetTimeStampMs, bool updateIfExists,
                             bool useScenicScaledTime) {
    if (!CheckTimerExists(id)) {
        Data().Timers[id] = {targetTimeStampMs, useScenicScaledTime};
    } else if (updateIfExists) {
        Data().Timers.at(id).TargetTimestampMs = targetTimeStampMs;
    }
}

void TimersManager::RemoveTimer(const std::string& id) {
    Data().Timers.erase(id);
}

Game::FeaturesData::TimersData& TimersManager::Data() const {
    return _context->Data->Common.Timers;
}

int64_t TimersManager::TimeLeftOfExisting(const std::string& id) const {
    const Game::FeaturesData::TimerData& timer = Data().Timers.at(id);
    return timer.TargetTimestampMs -
           (timer.UseScenicScaledTime ? _time->ScenicScaledTimestampMs() : _time->TimestampMs());
}

} // namespace AppSystems
