/*
 * Decodes a text once into characters with their widths and colours, then breaks it into lines by
 * index into that list. Widths are in ems, so another font size changes the limit but not the
 * characters. `Fit` tries sizes by breaking the lines anew for each one and checking the block
 * against the area.
 */
#include "engine/ui/text/text_layout.h"

#include "engine/assets/theme.h"

#include <boost/locale/utf.hpp>

#include <clocale>
#include <cwctype>

namespace Engine {
namespace {

constexpr float Unlimited = std::numeric_limits<float>::infinity();

// The text must not be empty. A bad sequence costs one byte, so decoding picks up again at the
// next.
char32_t TakeCharacter(std::string_view& text) {
    namespace Utf = boost::locale::utf;
    const char* next = text.data();
    const Utf::code_point code = Utf::utf_traits<char>::decode(next, text.data() + text.size());
    const bool valid = code != Utf::illegal && code != Utf::incomplete;
    text.remove_prefix(valid ? next - text.data() : 1);
    return valid ? code : U'\uFFFD';
}

char32_t ToUpper(char32_t character) {
    // Not the user's locale, so that a text looks the same on every machine.
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    return unicode != nullptr ? towupper_l(character, unicode) : std::towupper(character);
}

/// Takes a colour tag off the front of the text, if one stands there.
bool TakeTag(std::string_view& text, std::vector<Color>& colors) {
    constexpr std::string_view Opening = "<color=";
    constexpr std::string_view Closing = "</color>";
    if (text.starts_with(Closing)) {
        text.remove_prefix(Closing.size());
        // A closing tag with nothing open is still swallowed.
        if (!colors.empty()) {
            colors.pop_back();
        }
        return true;
    }
    const auto end = text.starts_with(Opening) ? text.find('>') : std::string_view::npos;
    if (end == std::string_view::npos) {
        return false;
    }
    // For "<color=red>" the '>' is at 10, which leaves the 3 characters from 7 on: "red". A colour
    // that can't be parsed leaves the tag in the text, to be shown as it stands.
    const auto color = Theme::Current()->ParseColor(text.substr(Opening.size(), end - Opening.size()));
    if (color) {
        text.remove_prefix(end + 1);
        colors.push_back(*color);
    }
    return color.has_value();
}

} // namespace

ShapedText::ShapedText(std::string_view utf8, Asset<Font> font, bool readTags, bool upperCase)
    : _font(std::move(font)) {
    std::vector<Color> colors;
    while (!utf8.empty()) {
        if (readTags && TakeTag(utf8, colors)) {
            continue;
        }
        char32_t code = TakeCharacter(utf8);
        if (code < ' ' && code != '\n') {
            code = ' ';
        }
        code = upperCase ? ToUpper(code) : code;
        _characters.push_back(
            {code, _font->Advance(code), colors.empty() ? std::nullopt : std::optional(colors.back())});
    }
}

// `line` is what has been accepted so far, and `lastBreak` the latest place where it may end.
// Blanks move the pen but not the line's end, so trailing ones don't count in its width. With
// advances of 0.5 and a limit of 2, "ab cd" reaches 2.5 at the d and goes back to "ab", 1 wide.
TextLine ShapedText::NextLine(int begin, float maxWidth, bool splitWords) const {
    TextLine line{begin, begin};
    std::optional<TextLine> lastBreak;
    float pen = 0;
    for (int index = begin; index < std::ssize(_characters) && _characters[index].Code != '\n'; ++index) {
        const ShapedCharacter& character = _characters[index];
        pen += character.Advance;
        const bool started = line.End > begin;
        if (character.Code == ' ') {
            lastBreak = started ? std::optional(line) : std::nullopt;
            continue;
        }
        // The first character is taken even if it is too wide. Otherwise splitting could return an
        // empty line, and `BreakLines` would not get any further.
        if (pen > maxWidth && started && (lastBreak || splitWords)) {
            return lastBreak.value_or(line);
        }
        line = {begin, index + 1, pen};
        // Not after a minus sign, which has a blank before it.
        if (character.Code == '-' && started && _characters[index - 1].Code != ' ') {
            lastBreak = line;
        }
    }
    return line;
}

std::vector<TextLine> ShapedText::BreakLines(float maxWidth, bool splitWords) const {
    const auto standsAt = [this](int index, char32_t code) {
        return index < std::ssize(_characters) && _characters[index].Code == code;
    };
    std::vector<TextLine> lines;
    for (int next = 0; next < std::ssize(_characters);) {
        next = lines.emplace_back(NextLine(next, maxWidth, splitWords)).End;
        while (standsAt(next, ' ')) {
            ++next;
        }
        // Takes one line feed at most, so "a\n\nb" gives an empty line in the middle. One at the
        // very end adds no line.
        next += standsAt(next, '\n') ? 1 : 0;
    }
    return lines;
}

TextBlock ShapedText::Fit(const TextFit& fit) const {
    const auto emsAcross = [&fit](float size) {
        // An area 240 wide at size 24 holds 10 ems, or 9.5 with an `ExtraWidth` of 0.5.
        return fit.Area.x > 0 ? fit.Area.x / size - fit.ExtraWidth : Unlimited;
    };
    const auto setAt = [&](float size, bool splitWords) {
        return TextBlock{size, BreakLines(fit.Wrap ? emsAcross(size) : Unlimited, splitWords)};
    };
    const auto fits = [&](const TextBlock& block) {
        // The space above the first line and below the last may reach outside.
        const float height = (1 + (static_cast<float>(block.Lines.size()) - 1) * fit.LineSpacing) * block.Size;
        return WidestOf(block.Lines) <= emsAcross(block.Size) && (fit.Area.y <= 0 || height <= fit.Area.y);
    };
    if (TextBlock full = setAt(fit.Size, false); fits(full)) {
        return full;
    }
    // Six halvings narrow the range to a 64th: between 10 and 42, to 0.5.
    constexpr int Halvings = 6;
    float best = fit.MinSize;
    float tooLarge = fit.Size;
    // `tooLarge` has failed to fit, while `best` has fitted or is still the untested minimum.
    for (int step = 0; step < Halvings; ++step) {
        const float size = (best + tooLarge) / 2;
        (fits(setAt(size, false)) ? best : tooLarge) = size;
    }
    // Splitting matters just at the minimum, since at a size that fitted no word is wider than the
    // line.
    return setAt(best, true);
}

float WidestOf(const std::vector<TextLine>& lines) {
    // `max` must not be given an empty range.
    return lines.empty() ? 0 : std::ranges::max(lines, {}, &TextLine::Width).Width;
}

} // namespace Engine
