#pragma once

#include <string>

namespace AppSystems {

/// How a number of 1000 or more loses its further digits.
enum class RoundType {
    /// Down, so that the player never seems to have more than they do.
    Possession,
    /// To the nearest whole number of its unit.
    Math,
    /// Up, so that nothing seems cheaper than it is.
    Price,
    /// Like `Possession`, and numbers below 1000 lose their fraction.
    WholeUnder1000,
};

/// Amounts as three significant digits and a suffix for each power of a thousand: "12.3 K", "1 M", "2.5 AA".
namespace ScientificNotation {

inline constexpr char Zero[] = "0";

std::string ShowPossession(double value);
std::string ShowResourcePossession(double value);
std::string ShowPrice(double value);
std::string ToShortString(double value, RoundType roundType);

/// K, M, B and T for 1 to 4, then AA to ZZ, AAA and so on.
std::string GenerateSymbol(int kilocount);

} // namespace ScientificNotation
} // namespace AppSystems
