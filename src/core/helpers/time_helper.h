#pragma once

#include <cstdint>
#include <vector>

/// Finds the nearest moment at one of some ascending hours of the day. Stamps are seconds since 1970 on whichever
/// clock the hours are meant for. An empty list, or an hour or minute that does not exist, throws.
namespace Core::TimeHelper {

/// The first such moment after `localStamp`.
std::int64_t GetNextTimeIndex(std::int64_t localStamp, const std::vector<int>& hours, int minutes = 0);

/// The last full hour of the list that is not after `localStamp`.
std::int64_t GetPreviousTimeIndex(std::int64_t localStamp, const std::vector<int>& hours);

} // namespace Core::TimeHelper
