/*
 * Writes a command's usage text and turns argument words into numbers, throwing a CheatRefusal for
 * text that does not fit. Amount and Number read through Finite, and Count narrows what Amount has
 * read.
 */
#include "debug/cheat_command.h"

#include <charconv>

namespace RuntimeDebug {

std::string CheatCommand::Usage() const {
    std::string usage(Name);
    for (const CheatParameter& parameter : Parameters) {
        usage += fmt::format(" <{}>", parameter.Name);
    }
    return usage;
}

namespace CheatArguments {
namespace {

void Require(bool parsed, const std::string& text) {
    if (!parsed) {
        throw CheatRefusal("Can't parse " + text);
    }
}

template <typename Real>
Real Finite(const std::string& text) {
    Real value = 0;
    const char* end = text.data() + text.size();
    // from_chars takes no leading plus, so one is skipped. The whole text must be used up: "2x" is
    // refused.
    const auto result = std::from_chars(text.data() + (text.starts_with('+') ? 1 : 0), end, value);
    Require(result.ec == std::errc() && result.ptr == end && std::isfinite(value), text);
    return value;
}

} // namespace

double Amount(const std::string& text) {
    Require(text.find_first_of("0123456789") == 0 && text.find('.') == std::string::npos, text);
    return Finite<double>(text);
}

int Count(const std::string& text) {
    const double amount = Amount(text);
    // "15e-1" gets through Amount as 1.5 and is refused here. The range is checked before the
    // cast, which is undefined beyond it.
    Require(amount == std::floor(amount) && amount <= std::numeric_limits<int>::max(), text);
    return static_cast<int>(amount);
}

float Number(const std::string& text) {
    return Finite<float>(text);
}

} // namespace CheatArguments
} // namespace RuntimeDebug
