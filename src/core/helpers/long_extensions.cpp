/*
 * Formats signed and unsigned byte counts through one routine that works in double.
 */
#include "core/helpers/long_extensions.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

namespace Core::LongExtenstions {
namespace {

std::string Describe(double amount) {
    static constexpr std::array Suffixes = {"B", "KB", "MB", "GB", "TB", "PB", "EB"};
    std::size_t unit = 0;
    // Testing the magnitude lets negative sizes scale too: -1536 becomes -1.5KB. Even the largest
    // 64-bit count stops at 16EB, within the table.
    for (; std::abs(amount) >= 1024; ++unit) {
        amount /= 1024;
    }
    return fmt::format("{}{}", std::nearbyint(amount * 10) / 10, Suffixes.at(unit));
}

} // namespace

std::string BytesToString(std::uint64_t byteCount) {
    return Describe(static_cast<double>(byteCount));
}

std::string BytesToString(std::int64_t byteCount) {
    return Describe(static_cast<double>(byteCount));
}

} // namespace Core::LongExtenstions
