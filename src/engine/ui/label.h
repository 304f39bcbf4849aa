#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/text/text_layout.h"

#include <limits>

namespace Engine {

enum class FontStyle { Normal, UpperCase };
BOOST_DESCRIBE_ENUM(FontStyle, Normal, UpperCase)

/// UTF-8 text that wraps and shrinks to fit its rectangle. `<color=NAME>` and `</color>` colour a part of it.
class Label : public Graphic {
public:
    static constexpr int AllCharacters = std::numeric_limits<int>::max();

    const std::string& Text() const { return _text; }
    virtual void SetText(std::string text);
    void SetFontStyle(FontStyle style);
    /// Whether tags are read, or shown as they stand.
    void SetRichText(bool rich);

    /// Not counting tags.
    int CharacterCount() const;
    /// Hides the characters from that one on, and leaves the others where they are.
    int MaxVisibleCharacters() const { return _maxVisibleCharacters; }
    void SetMaxVisibleCharacters(int count) { _maxVisibleCharacters = count; }

    /// The text as it is set in the present rectangle.
    const TextBlock& Block() const;

    void Paint(CanvasPainter& painter) const override;
    float PreferredLength(int axis) const override;

private:
    const ShapedText& Shaped() const;
    void TextChanged();
    /// In ems, beyond the font's own edges.
    float Rim() const { return _weight + _outline; }
    TextFit FitInto(Vector2 area) const;
    /// Where its baseline starts.
    Vector2 LineOrigin(int line) const;
    /// One layer of all glyphs, grown by `growth` ems, in `color` or else in their own colours.
    void PaintGlyphs(CanvasPainter& painter, Vector2 offset, float growth, std::optional<Color> color) const;

    std::string _text;
    Asset<Font> _font;
    float _size = 48;
    std::optional<float> _minSize;
    bool _wrap = true;
    bool _richText = true;
    Alignment _align;
    FontStyle _fontStyle = FontStyle::Normal;
    float _lineSpacing = 1.2f;
    /// What thickens the strokes, the rim round them and the shadow's drop: in ems, so that they shrink with the text.
    float _weight = 0;
    float _outline = 0;
    float _shadow = 0;
    Color _outlineColor{0, 0, 0, 1};
    int _maxVisibleCharacters = AllCharacters;

    mutable std::optional<ShapedText> _shaped;
    mutable std::optional<TextBlock> _block;
    mutable Vector2 _blockArea{0};

    NERILO_FIELDS(Label, Graphic, _text, _font, _size, _minSize, _wrap, _richText, _align, _fontStyle, _lineSpacing,
                  _weight, _outline, _shadow, _outlineColor)
};

} // namespace Engine
