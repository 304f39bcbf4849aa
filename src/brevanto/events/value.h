#pragma once

#include <concepts>
#include <optional>
#include <string>

namespace Engine {
class DataNode;
}

namespace Brevanto {

/// A value of an event, kept in the form in which it is sent: JSON in pure ASCII.
class Value {
public:
    Value(std::nullopt_t = std::nullopt) {}
    Value(const std::string& text);
    Value(const char* text) : Value(std::string(text)) {}
    Value(const std::optional<std::string>& text) : Value(text ? Value(*text) : Value()) {}
    Value(bool flag) : _json(flag ? "true" : "false") {}
    Value(std::integral auto number) : _json(std::to_string(number)) {}
    Value(double number);
    /// Any JSON value, lists and maps too.
    explicit Value(const Engine::DataNode& node);

    const std::string& Json() const { return _json; }
    /// A text without its quotes, null as the empty text, anything else as its JSON.
    std::string Text() const;
    /// Null, or the empty text.
    bool IsEmpty() const { return _json == "null" || _json == "\"\""; }

private:
    std::string _json = "null";
};

/// A sum of a currency, which travels as the decimal text of a whole number of any size.
class Amount {
public:
    Amount(std::string text) : _text(std::move(text)) {}
    Amount(std::integral auto number) : _text(std::to_string(number)) {}
    /// Drops the fraction. Throws for a number that is not finite.
    Amount(double number);
    /// From a big integer of Boost.Multiprecision.
    template <typename BigInteger>
        requires requires { typename BigInteger::backend_type; }
    Amount(const BigInteger& number) : _text(number.str()) {}

    const std::string& Text() const { return _text; }

private:
    std::string _text;
};

} // namespace Brevanto
