/*
 * Packs glyphs from left to right into rows of one texture. The cursor marks the next free place,
 * and the tallest glyph of the row decides where the next row starts.
 */
#include "engine/ui/text/glyph_atlas.h"

namespace Engine {
namespace {

constexpr int Width = 1024;
constexpr int FirstHeight = 256;
constexpr int Gap = 1;

} // namespace

std::shared_ptr<GlyphAtlas> GlyphAtlas::Shared() {
    static std::weak_ptr<GlyphAtlas> shared;
    auto atlas = shared.lock();
    if (!atlas) {
        shared = atlas = std::make_shared<GlyphAtlas>();
    }
    return atlas;
}

GlyphAtlas::GlyphAtlas() : _texture(Bitmap(Width, FirstHeight, 1)) {}

glm::ivec2 GlyphAtlas::Add(const Bitmap& glyph) {
    const glm::ivec2 size(glyph.Width, glyph.Height);
    if (_cursor.x + size.x > Width) {
        // After a row at 0 whose tallest glyph is 48, the next starts at 49.
        _cursor = {0, _cursor.y + std::exchange(_rowHeight, 0) + Gap};
    }
    Bitmap& bitmap = _texture.EditPixels();
    while (_cursor.y + size.y > bitmap.Height) {
        // The width stays fixed, so added rows leave the places already given out valid.
        bitmap.Height *= 2;
        bitmap.Bytes.resize(bitmap.Bytes.size() * 2);
    }
    const glm::ivec2 place = _cursor;
    for (int row = 0; row < size.y; ++row) {
        std::copy_n(glyph.Pixel(0, row), std::min(size.x, Width), bitmap.Pixel(place.x, place.y + row));
    }
    _cursor.x += size.x + Gap;
    _rowHeight = std::max(_rowHeight, size.y);
    return place;
}

} // namespace Engine
