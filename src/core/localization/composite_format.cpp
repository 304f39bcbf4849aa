/*
 * Fills the placeholders of a label with texts and numbers. `FormatComposite` hands the label to
 * `FillPlaceholders`, which copies plain text and passes the inside of each pair of braces to
 * `FillPlaceholder`; that splits it, formats the argument and pads the result. The helpers report
 * bad input as `std::invalid_argument`, which `FormatComposite` turns into an `Engine::Exception`
 * that quotes the label.
 */
#include "core/localization/composite_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "engine/base/exception.h"

namespace Core {
namespace {

// Both kinds of number format come down to this. `MinDecimals` is never above `MaxDecimals`, and
// the decimals between them show only when they aren't trailing zeros.
struct NumberFormat {
    size_t MinWholeDigits = 1;
    size_t MinDecimals = 0;
    size_t MaxDecimals = 0;
    bool GroupThousands = false;
};

/// Short, so that no label can ask for a gigabyte of padding.
int16_t ParseNumber(std::string_view text) {
    int16_t number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // Without the check of `end`, "12x" would pass as 12. An empty text, a leading space and 40000
    // fail as well.
    if (error != std::errc() || end != text.end()) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a small whole number", text));
    }
    return number;
}

/// Cuts `text` at the first `separator` and returns what stood behind it.
std::string_view CutOff(std::string_view& text, char separator) {
    // Without a separator `text` stays whole and the tail is empty. "0,-8" cut at the comma leaves
    // "0" and returns "-8".
    const size_t position = std::min(text.find(separator), text.size());
    const std::string_view tail = text.substr(std::min(position + 1, text.size()));
    text = text.substr(0, position);
    return tail;
}

NumberFormat ParseNumberFormat(std::string_view format) {
    if (format.find_first_not_of("0#.,") == std::string_view::npos) {
        const std::string_view decimals = CutOff(format, '.');
        const auto zeros = [](std::string_view digits) { return static_cast<size_t>(std::ranges::count(digits, '0')); };
        // `format` holds only the whole part by now. "0.0#" gives one whole digit and one to two
        // decimals; "#,##0" gives one whole digit and grouping.
        return {zeros(format), zeros(decimals), decimals.size(), format.find(',') != std::string_view::npos};
    }
    // An empty format has left through the branch above, so `front()` is valid below. A bare "F"
    // or "N" means two decimals, a bare "D" one digit.
    const auto digits = static_cast<size_t>(format.size() > 1 ? std::abs(ParseNumber(format.substr(1))) : 2);
    switch (format.front()) {
    case 'D':
        return {.MinWholeDigits = format.size() > 1 ? digits : 1};
    case 'F':
    case 'N':
        return {.MinDecimals = digits, .MaxDecimals = digits, .GroupThousands = format.front() == 'N'};
    default:
        throw std::invalid_argument(fmt::format("\"{}\" is not a number format", format));
    }
}

std::string FormatNumber(double value, const NumberFormat& format) {
    // The sign is left off until the end, so that padding and grouping see digits only: -5 with
    // "D2" becomes "-05". Rounding to `MaxDecimals` happens here.
    const std::string digits = fmt::format("{:.{}f}", std::abs(value), format.MaxDecimals);
    std::string_view whole = digits;
    std::string_view decimals = CutOff(whole, '.');
    // With "0.0#", 2.50 becomes "2.5", but 2.00 stops at "2.0".
    while (decimals.size() > format.MinDecimals && decimals.ends_with('0')) {
        decimals.remove_suffix(1);
    }
    std::string text = fmt::format("{:0>{}}", whole, std::max<size_t>(format.MinWholeDigits, 1));
    // Works from the right, so a new comma doesn't shift the places still to come: "1234567"
    // becomes "1234,567", then "1,234,567".
    for (size_t end = text.size(); format.GroupThousands && end > 3; end -= 3) {
        text.insert(end - 3, ",");
    }
    return fmt::format("{}{}{}{}", value < 0 ? "-" : "", text, decimals.empty() ? "" : ".", decimals);
}

// A text ignores its format; only numbers use one.
std::string FormatValue(const std::string& text, std::string_view /*format*/) {
    return text;
}

template <class Number>
std::string FormatValue(Number number, std::string_view format) {
    return format.empty() ? fmt::to_string(number)
                          : FormatNumber(static_cast<double>(number), ParseNumberFormat(format));
}

std::string FillPlaceholder(std::string_view placeholder, std::span<const FormatArgument> arguments) {
    // The format is cut off first because it may hold a comma itself: "0,8:#,##0" has the width 8
    // and the format "#,##0".
    const std::string_view format = CutOff(placeholder, ':');
    const std::string_view widthText = CutOff(placeholder, ',');
    // A negative index turns into a huge one and fails the range check.
    const auto index = static_cast<size_t>(ParseNumber(placeholder));
    if (index >= arguments.size()) {
        throw std::invalid_argument(fmt::format("there is no argument {}", placeholder));
    }
    std::string text = std::visit([&](const auto& value) { return FormatValue(value, format); }, arguments[index]);
    const int width = widthText.empty() ? 0 : ParseNumber(widthText);
    // The width is a minimum and never shortens a text. "abc" with width -6 gets three spaces
    // behind it, with 6 in front.
    const int padding = std::max(0, std::abs(width) - static_cast<int>(CountCharacters(text)));
    return text.insert(width < 0 ? text.size() : 0, static_cast<size_t>(padding), ' ');
}

std::string FillPlaceholders(std::string_view text, std::span<const FormatArgument> arguments) {
    std::string result;
    for (size_t brace = 0; (brace = text.find_first_of("{}")) != std::string_view::npos;) {
        result += text.substr(0, brace);
        text.remove_prefix(brace);
        // Doubled braces have to be handled before the search for a partner, which would take "{{"
        // for an opening brace.
        if (text.starts_with("{{") || text.starts_with("}}")) {
            result += text.front();
            text.remove_prefix(2);
            continue;
        }
        const size_t close = text.find('}');
        // `text` starts with a brace here, so 0 means a lone "}" and `npos` a "{" that is never
        // closed.
        if (close == 0 || close == std::string_view::npos) {
            throw std::invalid_argument("a brace has no partner");
        }
        result += FillPlaceholder(text.substr(1, close - 1), arguments);
        text.remove_prefix(close + 1);
    }
    return result.append(text);
}

} // namespace

std::string FormatComposite(std::string_view text, std::span<const FormatArgument> arguments) {
    try {
        return FillPlaceholders(text, arguments);
    } catch (const std::invalid_argument& error) {
        throw Engine::Exception("Can't format \"{}\": {}", text, error.what());
    }
}

size_t CountCharacters(std::string_view text) {
    // In UTF-8 the bytes after the first of a character have the form 10xxxxxx, so "é" counts once
    // for its two bytes.
    const auto startsCharacter = [](unsigned char byte) { return (byte & 0xC0) != 0x80; };
    return static_cast<size_t>(std::ranges::count_if(text, startsCharacter));
}

} // namespace Core
