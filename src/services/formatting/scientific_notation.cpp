/*
 * Shortens amounts for display. The Show functions choose a rounding and call ToShortString, which
 * deals with special values and numbers below 1000 itself and leaves the larger ones to
 * WithSuffix. That scales the number to its power of a thousand, rounds it and adds the text from
 * GenerateSymbol.
 */
#include "services/formatting/scientific_notation.h"

#include <fmt/format.h>

#include <cmath>
#include <string_view>

namespace AppSystems::ScientificNotation {
namespace {

constexpr std::string_view NamedSuffixes = "KMBT";
constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// The cast cuts towards zero: 12345 gives 4, but 0.05 gives -1. The argument must be finite and
// above zero, since the logarithm has no usable value otherwise.
int Exponent(double magnitude) {
    return static_cast<int>(std::log10(magnitude));
}

/// The factor that moves three significant digits before the point.
double DigitsScale(double magnitude) {
    return std::pow(10.0, 2 - Exponent(magnitude));
}

/// 1.1 x 100 comes out a hair above 110, and must not be rounded up to 111.
double WithoutNoise(double digits) {
    const double whole = std::round(digits);
    return std::abs(digits - whole) < 1e-9 ? whole : digits;
}

std::string WithSuffix(double value, RoundType roundType) {
    // For 12345 kilocount is 1 and units 12.345. The scale is then 10 and digits 123.45, so
    // Possession gives "12.3 K" and Price "12.4 K".
    int kilocount = Exponent(std::abs(value)) / 3;
    double units = std::abs(value) / std::pow(1000.0, kilocount);
    if (roundType == RoundType::Math) {
        units = std::round(units);
        // Rounding can reach the next unit: 999700 becomes 1000 K, which is carried over to "1 M".
        if (units >= 1000) {
            units = 1;
            ++kilocount;
        }
    } else {
        const double scale = DigitsScale(units);
        const double digits = WithoutNoise(units * scale);
        units = (roundType == RoundType::Price ? std::ceil(digits) : std::floor(digits)) / scale;
    }
    // The steps above work on the magnitude, so the sign is put back only here.
    return fmt::format("{} {}", std::copysign(units, value), GenerateSymbol(kilocount));
}

} // namespace

std::string ShowPossession(double value) {
    return ToShortString(value, RoundType::Possession);
}

std::string ShowResourcePossession(double value) {
    return ToShortString(value, RoundType::WholeUnder1000);
}

std::string ShowPrice(double value) {
    return ToShortString(value, RoundType::Price);
}

std::string ToShortString(double value, RoundType roundType) {
    // Zero, NaN and the infinities have to leave before Exponent is called.
    if (value == 0 || std::isnan(value)) {
        return Zero;
    }
    if (std::isinf(value)) {
        return value > 0 ? "∞" : "-∞";
    }
    if (roundType == RoundType::WholeUnder1000 && value < 1000) {
        return fmt::format("{:.0f}", std::floor(value));
    }
    const int exponent = Exponent(std::abs(value));
    if (exponent <= -3) {
        return Zero;
    }
    if (exponent >= 3) {
        return WithSuffix(value, roundType);
    }
    // A positive number is rounded to the nearest here, whatever the round type: 45.678 has the
    // scale 10, becomes 457 and shows as "45.7".
    return fmt::to_string(value < 0 ? value : std::nearbyint(value * DigitsScale(value)) / DigitsScale(value));
}

// Expects 1 or more; for 0 the position wraps around and at() throws. After the four named
// suffixes the letter is doubled, and one more is added every 26 steps: 5 gives "AA", 30 "ZZ" and
// 31 "AAA".
std::string GenerateSymbol(int kilocount) {
    const auto position = static_cast<std::size_t>(kilocount - 1);
    if (kilocount <= std::ssize(NamedSuffixes)) {
        return std::string(1, NamedSuffixes.at(position));
    }
    const std::size_t lettered = position - NamedSuffixes.size();
    return std::string(lettered / Alphabet.size() + 2, Alphabet[lettered % Alphabet.size()]);
}

} // namespace AppSystems::ScientificNotation
