#pragma once

#include <string>

namespace Ui::RomanNumerals {

/// Empty for a number below 1.
std::string ToRomanNumber(int num);

} // namespace Ui::RomanNumerals
