/*
 * Finds the wait until a time of day by subtracting the local time now from that time on a fixed
 * early date and dropping the whole days.
 */
#include "services/time/timer_helper.h"

#include "core/helpers/local_time.h"
#include "engine/base/exception.h"
#include "engine/base/time.h"

namespace AppSystems::TimerHelper {

using namespace std::chrono;

Core::DateTime ToDateTime(const Definitions::DayTime& time) {
    return sys_days(year(1) / January / 1) + hours(time.Hours) + minutes(time.Minutes);
}

Core::TimeSpan IgnoreDays(Core::TimeSpan span) {
    // floor rounds towards minus infinity, so a negative span still leaves a positive rest: -10
    // hours floors to -1 day and gives 14 hours.
    return span - floor<days>(span);
}

Core::TimeSpan GetTimeTillTimestamp(const Definitions::DayTime& time) {
    return IgnoreDays(ToDateTime(time) - Core::ToLocalTime(Core::FromUnixMilliseconds(Engine::Time::UtcNowMs())));
}

Core::TimeSpan GetTimeSpanToNextClosestTimeIn24H(std::span<const Definitions::DayTime> times) {
    if (times.empty()) {
        throw Engine::InvalidOperationException("There is no time of day to wait for");
    }
    Core::TimeSpan closest = Core::TimeSpan::max();
    for (const Definitions::DayTime& time : times) {
        closest = std::min(closest, GetTimeTillTimestamp(time));
    }
    return closest;
}

} // namespace AppSystems::TimerHelper
