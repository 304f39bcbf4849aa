/*
 * Builds the numeral greedily from the largest value down; because pairs such as 900 stand before
 * 500 in the table, 1994 becomes MCMXCIV and not MDCCCCLXXXXIIII.
 */
#include "ui/labels/roman_numerals.h"

namespace Ui::RomanNumerals {

std::string ToRomanNumber(int num) {
    constexpr std::array Values{1000, 900, 500, 400, 100, 90, 50, 40, 10, 9, 5, 4, 1};
    constexpr std::array Letters{"M", "CM", "D", "CD", "C", "XC", "L", "XL", "X", "IX", "V", "IV", "I"};
    std::string text;
    for (size_t index = 0; index < Values.size(); ++index) {
        for (; num >= Values[index]; num -= Values[index]) {
            text += Letters[index];
        }
    }
    return text;
}

} // namespace Ui::RomanNumerals
