#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace Core {

/// A text or a number that fills a placeholder.
using FormatArgument = std::variant<std::string, int64_t, float, double>;

template <class T>
FormatArgument ToFormatArgument(const T& value) {
    if constexpr (std::is_integral_v<T>) {
        return static_cast<int64_t>(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        return value;
    } else {
        return std::string(value);
    }
}

/// Fills the placeholders of a label: {index}, {index,width} (negative to align left) and {index:format}, where the
/// format of a number is a digit pattern ("00", "0.0#") or a letter with a digit count ("D2", "F1", "N0").
/// "{{" and "}}" stand for braces. Throws when a placeholder is malformed or has no argument.
std::string FormatComposite(std::string_view text, std::span<const FormatArgument> arguments);

/// The number of characters, not bytes, in a UTF-8 text.
size_t CountCharacters(std::string_view text);

} // namespace Core
