/*
 * Draws text in two cached stages: shaping the string with its font and style, then fitting the
 * shaped characters into lines and a size for the present rectangle. A change of text or style
 * drops both caches and asks for a new layout, and the const getters refill them on demand.
 * Painting walks the same fitted block once per layer, shadow and outline below the face. Lengths
 * stay in ems until they are multiplied by the block's size.
 */
#include "engine/ui/label.h"

#include "engine/scene/component_registry.h"
#include "engine/ui/canvas_painter.h"

namespace Engine {
namespace {

/// Covers what lies within `growth` ems of a glyph's edge, and fades out over one pixel.
Brush EdgeBrush(float growth, float pixelsPerEm) {
    constexpr float FieldAtEdge = 128.0f / 255;
    // The field's whole range spans twice its reach, so this gain makes one pixel of distance
    // change the coverage by 1. With no growth, gain times the edge value plus the second number
    // is 0.5: half covered.
    const float gain = 2 * Font::FieldReach * pixelsPerEm;
    return {gain, 0.5f + growth * pixelsPerEm - FieldAtEdge * gain};
}

/// Without the outer `margin` ems of its field, which would only cost pixels.
GlyphImage Trimmed(const GlyphImage& glyph, float margin) {
    // Area and texels must shrink in proportion, or the glyph would be distorted: 64 texels over 2
    // ems with a margin of 0.25 lose 8 on each side, leaving 48 over 1.5 ems.
    const Vector2 texels = glyph.Texels.Size / glyph.Area.Size * margin;
    return {{glyph.Area.Min + margin, glyph.Area.Size - 2 * margin},
            {glyph.Texels.Min + texels, glyph.Texels.Size - 2.0f * texels}};
}

} // namespace

NERILO_REGISTER_COMPONENT(Label)

void Label::SetText(std::string text) {
    if (text != _text) {
        _text = std::move(text);
        TextChanged();
    }
}

void Label::SetFontStyle(FontStyle style) {
    if (std::exchange(_fontStyle, style) != style) {
        TextChanged();
    }
}

void Label::SetRichText(bool rich) {
    if (std::exchange(_richText, rich) != rich) {
        TextChanged();
    }
}

void Label::TextChanged() {
    _shaped.reset();
    // The block has to go as well, since `Block` compares only the area and would keep the old
    // text's lines.
    _block.reset();
    RequestLayout();
}

int Label::CharacterCount() const {
    return static_cast<int>(Shaped().Characters().size());
}

const ShapedText& Label::Shaped() const {
    if (!_shaped) {
        _shaped.emplace(_text, _font ? _font : Font::Default(), _richText, _fontStyle == FontStyle::UpperCase);
    }
    return *_shaped;
}

TextFit Label::FitInto(Vector2 area) const {
    // Without a minimum the text may shrink to half its size, 48 to 24; a minimum above the size
    // is lowered to it.
    return {.Area = area,
            .Size = _size,
            .MinSize = std::min(_minSize.value_or(_size / 2), _size),
            .LineSpacing = _lineSpacing,
            .Wrap = _wrap,
            .ExtraWidth = 2 * Rim()};
}

const TextBlock& Label::Block() const {
    const Vector2 area = GetRectTransform().Size();
    if (!_block || area != _blockArea) {
        _block = Shaped().Fit(FitInto(area));
        _blockArea = area;
    }
    return *_block;
}

float Label::PreferredLength(int axis) const {
    if (_text.empty()) {
        return 0;
    }
    if (axis == Horizontal) {
        // Measured at the full size, not the shrunken one, and rounded up so that the text is not
        // given a fraction too little.
        return std::ceil((WidestOf(Shaped().Fit(FitInto(Vector2(0))).Lines) + 2 * Rim()) * _size);
    }
    // Fitted to the present width, so that must be settled first. Three lines at size 48 and
    // spacing 1.2 give 172.8, hence 173.
    const TextBlock block = Shaped().Fit(FitInto({GetRectTransform().Size().x, 0}));
    return std::ceil(static_cast<float>(block.Lines.size()) * _lineSpacing * block.Size);
}

void Label::Paint(CanvasPainter& painter) const {
    if (_text.empty() || Alpha() <= 0) {
        return;
    }
    // The layers lie on top of each other, so those below must fade faster for the whole to fade evenly.
    const Color rim = _outlineColor.WithAlpha(_outlineColor.A * Alpha() * Alpha());
    painter.SetGradientApplied(false);
    if (_shadow > 0) {
        PaintGlyphs(painter, {0, -_shadow}, Rim(), rim);
    }
    if (_outline > 0) {
        PaintGlyphs(painter, Vector2(0), Rim(), rim);
    }
    painter.SetGradientApplied(true);
    PaintGlyphs(painter, Vector2(0), _weight, std::nullopt);
}

Vector2 Label::LineOrigin(int line) const {
    const TextBlock& block = Block();
    const Rect& area = GetRectTransform().LocalRect();
    const float lineHeight = _lineSpacing * block.Size;
    const Vector2 size((block.Lines.at(line).Width + 2 * Rim()) * block.Size,
                       static_cast<float>(block.Lines.size()) * lineHeight);
    // Each line is aligned by its own width, but vertically the block moves as a whole.
    const Vector2 corner = area.Min + (area.Size - size) * _align.Share;
    // Capitals stand in the middle of their line.
    const float belowTop =
        (static_cast<float>(line) + 0.5f) * lineHeight + Shaped().GetFont().CapHeight() * block.Size / 2;
    return corner + Vector2(Rim() * block.Size, size.y - belowTop);
}

void Label::PaintGlyphs(CanvasPainter& painter, Vector2 offset, float growth, std::optional<Color> color) const {
    const TextBlock& block = Block();
    const ShapedText& shaped = Shaped();
    const float emsPerPixel = 1 / (block.Size * painter.PixelsPerUnit());
    // The field knows no distance past its reach, and half a pixel of that is needed for the fade.
    growth = std::min(growth, Font::FieldReach - emsPerPixel / 2);
    const Brush brush = EdgeBrush(growth, 1 / emsPerPixel);
    const float unusedReach = std::max(Font::FieldReach - growth - emsPerPixel, 0.0f);

    for (int line = 0; line < std::ssize(block.Lines); ++line) {
        Vector2 pen = LineOrigin(line) + offset * block.Size;
        // Only drawing stops here; the lines were fitted with all characters, so revealing more
        // moves nothing.
        const int end = std::min(block.Lines[line].End, _maxVisibleCharacters);
        for (int index = block.Lines[line].Begin; index < end; ++index) {
            const ShapedCharacter& character = shaped.Characters()[index];
            if (const GlyphImage& image = shaped.GetFont().ImageOf(character.Code); image.Area.Size.x > 0) {
                const GlyphImage glyph = Trimmed(image, unusedReach);
                // A tagged colour replaces the label's own but still fades with its alpha.
                const Color own = character.OwnColor ? *character.OwnColor * Color().WithAlpha(Alpha()) : GetColor();
                painter.AddQuad({pen + glyph.Area.Min * block.Size, glyph.Area.Size * block.Size}, glyph.Texels,
                                color.value_or(own), brush);
            }
            // Characters without an image still move the pen.
            pen.x += character.Advance * block.Size;
        }
    }
}

} // namespace Engine
