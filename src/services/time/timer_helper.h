#pragma once

#include <span>

#include "core/helpers/date_time.h"
#include "definitions/common_defs.h"

/// Distances to times of day on the player's own wall clock.
namespace AppSystems::TimerHelper {

/// That time of day on the first day of the calendar.
Core::DateTime ToDateTime(const Definitions::DayTime& time);
/// What is left of a span without its whole days, from zero up to 24 hours.
Core::TimeSpan IgnoreDays(Core::TimeSpan span);
/// From now until the local clock next shows that time; zero when it does now.
Core::TimeSpan GetTimeTillTimestamp(const Definitions::DayTime& time);
/// Throws when there are no times.
Core::TimeSpan GetTimeSpanToNextClosestTimeIn24H(std::span<const Definitions::DayTime> times);

} // namespace AppSystems::TimerHelper
