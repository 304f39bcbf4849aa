/*
 * Turns time spans into display text, either through localized label formats or as plain digits.
 * TimeFormat clamps the span, splits it into whole-unit totals and picks the layout by mode,
 * leaving the automatic choice of units to AutoText. Rounding differs between the modes, mostly in
 * the last minute.
 */
#include "ui/labels/time_formatter.h"

#include "services/localization/localization_manager.h"

namespace Ui::TimeFormatter {
namespace {

using namespace std::chrono_literals;

/// A span in whole units, each counted from its start.
struct Totals {
    // Division truncates and nothing is carried over: 3725 s gives 3725 seconds, 62 minutes and 1
    // hour, so callers take the remainders themselves.
    explicit Totals(Core::TimeSpan span) : Seconds(span / 1s), Minutes(span / 1min), Hours(span / 1h) {}

    std::int64_t Seconds;
    std::int64_t Minutes;
    std::int64_t Hours;
};

std::string AutoText(Core::TimeSpan span, const AppSystems::LocalizationManager& localization) {
    const Totals total(span);
    // Under a minute the seconds round up, so 0.3 s still shows as 1 and 0 appears when the span
    // is zero.
    if (span < 1min) {
        return localization.GetLabelFormat("Timer_Seconds", ceil<std::chrono::seconds>(span).count());
    }
    if (span < 1h) {
        return localization.GetLabelFormat("Timer_MinutesSeconds", total.Minutes, total.Seconds % 60);
    }
    if (span < 24h) {
        return localization.GetLabelFormat("Timer_HoursMinutes", total.Hours, total.Minutes % 60);
    }
    // 50 hours give 2 days and 2 hours.
    return localization.GetLabelFormat("Timer_DaysHours", total.Hours / 24, total.Hours % 24);
}

/// Sixtieths after a colon.
std::string Colon(std::int64_t sixtieths) {
    return fmt::format("{}:{:02}", sixtieths / 60, sixtieths % 60);
}

} // namespace

std::string TimeFormat(TimeFormatMode mode, Core::TimeSpan span, const AppSystems::LocalizationManager& localization) {
    // Keeps the remainders below from turning negative.
    span = std::max(span, Core::TimeSpan::zero());
    const Totals total(span);
    switch (mode) {
    case TimeFormatMode::Text_Auto:
        return AutoText(span, localization);
    case TimeFormatMode::Colon_HoursMinutes:
        // A started first minute counts as one, so 20 s reads 0:01; from one minute on, the
        // minutes are truncated.
        return Colon(span > 0s && span < 1min ? 1 : total.Minutes);
    case TimeFormatMode::Colon_MinutesSeconds:
        // Rounds to the nearest second under a minute, so 59.6 s reads 1:00.
        return Colon(span < 1min ? (span + 500ms) / 1s : total.Seconds);
    case TimeFormatMode::Text_Seconds:
        return localization.GetLabelFormat("Timer_Seconds", total.Seconds);
    case TimeFormatMode::Text_Minutes:
        return localization.GetLabelFormat("Timer_Minutes", total.Minutes);
    case TimeFormatMode::DigitalClock_HoursMinutesSeconds:
        // Hours don't wrap into days: 30 hours read 30:00:00.
        return fmt::format("{:02}:{:02}:{:02}", total.Hours, total.Minutes % 60, total.Seconds % 60);
    case TimeFormatMode::DigitalClock_MinutesSeconds:
        return fmt::format("{:02}:{:02}", total.Minutes % 60, total.Seconds % 60);
    case TimeFormatMode::None:
        return {};
    }
    throw Engine::ArgumentException("mode");
}

// Drops the sign, unlike TimeFormat, which clamps negatives to zero.
std::string FormatTimeDeprecated(std::int64_t milliseconds) {
    const Totals total(std::chrono::milliseconds(std::abs(milliseconds)));
    return fmt::format("{}:{:02}:{:02}:{:02}", total.Hours / 24, total.Hours % 24, total.Minutes % 60,
                       total.Seconds % 60);
}

} // namespace Ui::TimeFormatter
