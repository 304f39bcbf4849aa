#pragma once

#include "engine/ui/text/font.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Engine {

struct ShapedCharacter {
    char32_t Code = 0;
    /// In ems.
    float Advance = 0;
    /// Set within a colour tag.
    std::optional<Color> OwnColor;
};

/// The characters from `Begin` up to `End`, without the blanks at which the line was broken.
struct TextLine {
    int Begin = 0;
    int End = 0;
    /// In ems.
    float Width = 0;
};

/// A text broken into lines for one font size.
struct TextBlock {
    float Size = 0;
    std::vector<TextLine> Lines;
};

struct TextFit {
    /// A side of 0 sets no limit.
    Vector2 Area{0};
    float Size = 0;
    float MinSize = 0;
    float LineSpacing = 1;
    bool Wrap = true;
    /// Ems that a line needs beyond its characters.
    float ExtraWidth = 0;
};

/// A text's characters with their widths, ready to be broken into lines at any size.
class ShapedText {
public:
    /// Bytes that are not UTF-8 become replacement characters.
    ShapedText(std::string_view utf8, Asset<Font> font, bool readTags, bool upperCase);

    const Font& GetFont() const { return *_font; }
    const std::vector<ShapedCharacter>& Characters() const { return _characters; }

    /// Breaks at line feeds, and after blanks and hyphens. A word wider than `maxWidth` ems is split only if asked.
    std::vector<TextLine> BreakLines(float maxWidth, bool splitWords) const;
    /// The largest size at which the text fits with its words whole, or else the smallest allowed.
    TextBlock Fit(const TextFit& fit) const;

private:
    TextLine NextLine(int begin, float maxWidth, bool splitWords) const;

    Asset<Font> _font;
    std::vector<ShapedCharacter> _characters;
};

/// In ems.
float WidestOf(const std::vector<TextLine>& lines);

} // namespace Engine
