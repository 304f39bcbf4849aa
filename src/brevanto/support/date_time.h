#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace Brevanto {

using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

DateTime UtcNow();
double SecondsBetween(DateTime from, DateTime to);

/// 2024-05-01T12:30:45.1230000Z
std::string ToRoundTripText(DateTime time);
/// To the second.
std::optional<DateTime> ParseRoundTripText(const std::string& text);
std::optional<DateTime> ParseHttpDate(const std::string& text);

/// The local zone's present offset from UTC, as [-]hh:mm:ss.
std::string LocalOffsetText();

} // namespace Brevanto
