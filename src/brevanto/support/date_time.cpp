/*
 * Converts between millisecond UTC times and the texts that the SDK exchanges. Both parsers share
 * one strptime helper, and an unreadable text gives an empty optional.
 */
#include "brevanto/support/date_time.h"

#include "engine/base/time.h"

#include <fmt/chrono.h>

#include <ctime>

namespace Brevanto {

using namespace std::chrono;

namespace {

std::time_t ToUnixSeconds(DateTime time) {
    // Rounds down and not towards zero, so one millisecond before 1970 is second -1 with 999 ms
    // left over.
    return floor<seconds>(time).time_since_epoch().count();
}

std::optional<DateTime> Parse(const std::string& text, const char* format) {
    std::tm fields{};
    // Text after the matched part is ignored, so "12:30:45.1230000Z" loses its fraction.
    if (strptime(text.c_str(), format, &fields) == nullptr) {
        return std::nullopt;
    }
    return DateTime(seconds(timegm(&fields)));
}

} // namespace

DateTime UtcNow() {
    return DateTime(milliseconds(Engine::Time::UtcNowMs()));
}

double SecondsBetween(DateTime from, DateTime to) {
    return duration<double>(to - from).count();
}

std::string ToRoundTripText(DateTime time) {
    // The three millisecond digits are padded to seven with zeros: 45 s and 7 ms end in
    // "45.0070000Z".
    return fmt::format("{:%Y-%m-%dT%H:%M:%S}.{:03}0000Z", fmt::gmtime(ToUnixSeconds(time)),
                       (time - floor<seconds>(time)).count());
}

std::optional<DateTime> ParseRoundTripText(const std::string& text) {
    return Parse(text, "%Y-%m-%dT%H:%M:%S");
}

std::optional<DateTime> ParseHttpDate(const std::string& text) {
    return Parse(text, "%a, %d %b %Y %H:%M:%S GMT");
}

std::string LocalOffsetText() {
    // An offset of -12600 seconds becomes "-03:30:00"; the sign is written apart from the absolute
    // value.
    const long offset = fmt::localtime(ToUnixSeconds(UtcNow())).tm_gmtoff;
    return fmt::format("{}{:%H:%M:%S}", offset < 0 ? "-" : "", seconds(std::abs(offset)));
}

} // namespace Brevanto
