/*
 * Builds JSON by appending to one string. The caller opens a container, calls Key or Element
 * before each value, writes the value and closes the container; nothing here checks that order. A
 * depth and a single flag for an empty container are enough to place commas and line breaks.
 */
#include "core/serialization/json_writer.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <limits>

namespace Core {

namespace {

constexpr std::size_t SpacesPerLevel = 2;

/// The shortest text of a number, on the stack.
class Digits {
public:
    // The longest double takes 24 characters and the longest 64-bit integer 20, so the buffer
    // suffices and the error code is not looked at.
    explicit Digits(auto value) : _end(std::to_chars(std::begin(_buffer), std::end(_buffer), value).ptr) {}

    std::string_view Text() const { return {_buffer, _end}; }

private:
    char _buffer[32];
    // Points into this object's own buffer, so a Digits must not be copied.
    const char* _end;
};

bool NeedsNoEscape(std::string_view text) {
    for (const char letter : text) {
        // Bytes beyond ASCII fail one of the first two tests, whether char is signed or not.
        if (letter < ' ' || letter > '~' || letter == '"' || letter == '\\') {
            return false;
        }
    }
    return true;
}

/// Readers parse a double and then narrow it, which for a very few floats rounds twice or overflows.
bool SurvivesNarrowing(std::string_view digits, float value) {
    double wide = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), wide);
    // The range is tested first because narrowing a double beyond it is undefined. The largest
    // float prints as 3.4028235e+38, which as a double lies just above the limit, so it is refused
    // here.
    return std::abs(wide) <= std::numeric_limits<float>::max() && static_cast<float>(wide) == value;
}

} // namespace

void JsonWriter::Key(std::string_view name) {
    Element();
    String(name);
    _text += _indented ? ": " : ":";
}

// Indented, an array of 1 and 2 gets a line break before 1, and a comma and a line break before 2.
void JsonWriter::Element() {
    if (!_containerIsEmpty) {
        _text += ',';
    }
    _containerIsEmpty = false;
    NewLine();
}

void JsonWriter::Integer(std::int64_t value) {
    _text += Digits(value).Text();
}

void JsonWriter::Number(double value) {
    if (std::isnan(value)) {
        String("NaN");
    } else if (std::isinf(value)) {
        String(value > 0 ? "Infinity" : "-Infinity");
    } else {
        Decimal(Digits(value).Text());
    }
}

void JsonWriter::Number(float value) {
    if (const Digits digits(value); SurvivesNarrowing(digits.Text(), value)) {
        Decimal(digits.Text());
    } else {
        // The digits of the exact double narrow back correctly. NaN and the infinities also come
        // this way, as they fail the range test.
        Number(static_cast<double>(value));
    }
}

void JsonWriter::String(std::string_view value) {
    if (NeedsNoEscape(value)) {
        _text += '"';
        _text += value;
        _text += '"';
    } else {
        // Bytes that are not UTF-8 are replaced, or the text could never be read again.
        _text += nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
}

void JsonWriter::Open(char bracket) {
    _text += bracket;
    ++_depth;
    _containerIsEmpty = true;
}

void JsonWriter::Close(char bracket) {
    --_depth;
    // An empty container stays on one line, as {} or [].
    if (!_containerIsEmpty) {
        NewLine();
    }
    _text += bracket;
    // The enclosing container now holds at least this one, which is why one flag serves every
    // depth.
    _containerIsEmpty = false;
}

void JsonWriter::NewLine() {
    if (_indented) {
        _text += '\n';
        _text.append(_depth * SpacesPerLevel, ' ');
    }
}

void JsonWriter::Decimal(std::string_view digits) {
    _text += digits;
    // 1 becomes 1.0, while 0.5 and 1e+20 stay as they are.
    if (digits.find_first_of(".e") == std::string_view::npos) {
        _text += ".0";
    }
}

} // namespace Core
