#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Core {

/// Writes JSON text straight into a string, with no tree in between: the profile is saved several times a second.
class JsonWriter {
public:
    explicit JsonWriter(bool indented) : _indented(indented) {}

    void BeginObject() { Open('{'); }
    void EndObject() { Close('}'); }
    void BeginArray() { Open('['); }
    void EndArray() { Close(']'); }
    /// One of these two comes before each value in an object or an array.
    void Key(std::string_view name);
    void Element();

    void Bool(bool value) { _text += value ? "true" : "false"; }
    void Integer(std::int64_t value);
    /// The shortest form that reads back the same, never a bare integer. What JSON has no number for becomes the text
    /// "NaN", "Infinity" or "-Infinity".
    void Number(double value);
    void Number(float value);
    void String(std::string_view value);

    std::string TakeText() { return std::move(_text); }

private:
    void Open(char bracket);
    void Close(char bracket);
    void NewLine();
    void Decimal(std::string_view digits);

    std::string _text;
    bool _indented;
    std::size_t _depth = 0;
    bool _containerIsEmpty = true;
};

} // namespace Core
