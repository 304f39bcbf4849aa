/*
 * Shifts a UTC moment by the system time zone's offset at that moment.
 */
#include "core/helpers/local_time.h"

#include <fmt/chrono.h>

namespace Core {

DateTime ToLocalTime(DateTime utc) {
    return utc + std::chrono::seconds(fmt::localtime(ToUnixTimestamp(utc)).tm_gmtoff);
}

} // namespace Core
