#pragma once

#include <chrono>
#include <cstdint>

namespace Core {

/// A length of time in ticks of 100 nanoseconds.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

/// The reading of a calendar clock: UTC, unless whoever hands it out says otherwise.
using DateTime = std::chrono::sys_time<TimeSpan>;

inline namespace DateTimeExtensions {

/// 1970-01-01 00:00:00.
inline constexpr DateTime Origin;

constexpr TimeSpan TimeSpanFromUnixDate(DateTime dateTime) {
    return dateTime - Origin;
}

constexpr std::int64_t ToUnixTimestamp(DateTime dateTime) {
    return duration_cast<std::chrono::seconds>(TimeSpanFromUnixDate(dateTime)).count();
}

constexpr DateTime FromUnixTimestamp(std::int64_t seconds) {
    return Origin + std::chrono::seconds(seconds);
}

constexpr std::int64_t ToUnixMilliseconds(DateTime dateTime) {
    return duration_cast<std::chrono::milliseconds>(TimeSpanFromUnixDate(dateTime)).count();
}

constexpr DateTime FromUnixMilliseconds(std::int64_t milliseconds) {
    return Origin + std::chrono::milliseconds(milliseconds);
}

constexpr DateTime StartOfDay(DateTime dateTime) {
    return floor<std::chrono::days>(dateTime);
}

/// 23:59:59 of the same date.
constexpr DateTime EndOfDay(DateTime dateTime) {
    return StartOfDay(dateTime) + std::chrono::days(1) - std::chrono::seconds(1);
}

} // namespace DateTimeExtensions
} // namespace Core
