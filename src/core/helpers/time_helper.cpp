/*
 * Finds the scheduled moment next to a stamp by placing the listed hours on that stamp's day and
 * comparing. If none fits, the search moves to the neighbouring day by adding or taking 24 hours.
 */
#include "core/helpers/time_helper.h"

#include "core/helpers/date_time.h"
#include "engine/base/exception.h"

#include <algorithm>

namespace Core::TimeHelper {
namespace {

constexpr int HoursPerDay = 24;

void CheckHours(const std::vector<int>& hours) {
    if (hours.empty() || std::ranges::any_of(hours, [](int hour) { return hour < 0 || hour >= HoursPerDay; })) {
        throw Engine::ArgumentException("hours must be in range [0..23]");
    }
}

// The hour may lie outside 0 to 23 and then reaches into another day.
std::int64_t OnDayOf(std::int64_t stamp, int hour, int minutes = 0) {
    return ToUnixTimestamp(StartOfDay(FromUnixTimestamp(stamp)) + std::chrono::hours(hour) +
                           std::chrono::minutes(minutes));
}

} // namespace

std::int64_t GetNextTimeIndex(std::int64_t localStamp, const std::vector<int>& hours, int minutes) {
    CheckHours(hours);
    if (minutes < 0 || minutes > 59) {
        throw Engine::ArgumentException("minutes must be in range [0..59]");
    }
    // An equal moment does not count. With hours 6 and 18, 18:00 gives 6 + 24 = 30, which is 06:00
    // tomorrow.
    const auto ahead =
        std::ranges::find_if(hours, [&](int hour) { return OnDayOf(localStamp, hour, minutes) > localStamp; });
    return OnDayOf(localStamp, ahead != hours.end() ? *ahead : hours.front() + HoursPerDay, minutes);
}

std::int64_t GetPreviousTimeIndex(std::int64_t localStamp, const std::vector<int>& hours) {
    CheckHours(hours);
    // Searching backwards meets the latest hour first, and an equal one counts. With the same
    // hours, 05:00 gives 18 - 24 = -6, which is 18:00 yesterday.
    const auto past =
        std::find_if(hours.rbegin(), hours.rend(), [&](int hour) { return OnDayOf(localStamp, hour) <= localStamp; });
    return OnDayOf(localStamp, past != hours.rend() ? *past : hours.back() - HoursPerDay);
}

} // namespace Core::TimeHelper
