/*
 * Measures the time since the session start and since the first launch, reports the total time in
 * the game, and turns installation timers into an event. Init must come first, as it notes the
 * session start that later calls subtract from the current time.
 */
#include "logic/statistics/game_statistics_logic_manager.h"

#include "core/injection/dependency_scope.h"
#include "core/logging/logger.h"
#include "profile/game_data.h"
#include "services/context/game_context.h"
#include "services/time/time_manager.h"

#include <charconv>

namespace Game::FeaturesLogic {

void GameStatisticsLogicManager::Init() {
    Core::DependencyScope::Game().Inject(_context, _time);
    _sessionStartTimestampMs = _time->TimestampMs();
    // Zero means that no first launch has been recorded. Later sessions leave the stored time
    // alone, so the time since installation spans them all.
    if (auto& firstLaunch = _context->Data->Common.GameStatisticsData.FirstLaunchTimestampMs; firstLaunch == 0) {
        firstLaunch = _sessionStartTimestampMs;
    }
}

Core::TimeSpan GameStatisticsLogicManager::GetTimeFromSessionStartPassed() const {
    return _time->DateTime() - Core::FromUnixMilliseconds(_sessionStartTimestampMs);
}

Core::TimeSpan GameStatisticsLogicManager::GetTimeFromInstallationPassed() const {
    return _time->DateTime() -
           Core::FromUnixMilliseconds(_context->Data->Common.GameStatisticsData.FirstLaunchTimestampMs);
}

std::int64_t GameStatisticsLogicManager::OnlineTimePassedMs() const {
    return _context->Data->Common.Time.TotalTimeInGameMs;
}

void GameStatisticsLogicManager::HandleTimeFromInstallationPassed(const std::string& timerName) {
    // Without a colon rfind gives npos, and npos + 1 wraps to 0, so the whole name is tried as the
    // number. A name ending in ":45" gives "45".
    const std::string_view number = std::string_view(timerName).substr(timerName.rfind(':') + 1);
    const char* end = number.data() + number.size();
    int minutes = 0;
    // Comparing the end pointer as well refuses trailing text such as "45x"; an empty number and
    // one too big for an int fail on the error code.
    if (std::from_chars(number.data(), end, minutes) == std::from_chars_result{end, std::errc()}) {
        OnGlobalTimeMinutesPassedFromInstallation.Invoke(minutes);
    } else {
        Core::Logger::For<GameStatisticsLogicManager>().Error("Can`t parse Timer From Installation with name {name}",
                                                              timerName);
    }
}

} // namespace Game::FeaturesLogic
