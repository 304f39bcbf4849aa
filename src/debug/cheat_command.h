#pragma once

#include "engine/base/exception.h"

#include <span>
#include <string>
#include <vector>

namespace RuntimeDebug {

using Words = std::vector<std::string>;

/// A command will not do what it was asked. Nothing has changed, and the message is for the tester.
class CheatRefusal : public Engine::Exception {
public:
    using Exception::Exception;
};

struct CheatParameter {
    std::string_view Name;
    Words (*Completions)() = nullptr;
    /// Whether the completions are all that it takes.
    bool IsChoice = false;
};

struct CheatCommand {
    std::string_view Name;
    std::vector<CheatParameter> Parameters;
    /// Gets one word for each parameter.
    void (*Run)(const Words& arguments) = nullptr;

    /// As in "AddCurrency <currencyId> <value>".
    std::string Usage() const;
};

/// How commands read their arguments. Each throws a `CheatRefusal` for a text that it cannot take.
namespace CheatArguments {

/// Digits and perhaps an exponent, as in "10e+5": no sign and no decimal point.
double Amount(const std::string& text);
/// An amount that is a whole number of 32 bits.
int Count(const std::string& text);
/// Any finite number.
float Number(const std::string& text);

} // namespace CheatArguments
} // namespace RuntimeDebug
