#pragma once

#include "core/helpers/date_time.h"

#include <string>

namespace AppSystems {
class LocalizationManager;
}

namespace Ui {

enum class TimeFormatMode {
    /// The two largest units: "45s", "3m 20s", "2d 2h".
    Text_Auto,
    Colon_HoursMinutes,
    Colon_MinutesSeconds,
    Text_Seconds,
    Text_Minutes,
    DigitalClock_HoursMinutesSeconds,
    /// Drops the hours.
    DigitalClock_MinutesSeconds,
    None,
};

namespace TimeFormatter {

/// A negative span counts as zero.
std::string TimeFormat(TimeFormatMode mode, Core::TimeSpan span, const AppSystems::LocalizationManager& localization);
/// Days, hours, minutes and seconds: "1:02:03:04".
std::string FormatTimeDeprecated(std::int64_t milliseconds);

} // namespace TimeFormatter

} // namespace Ui
