/*
 * Measures and renders the glyphs of one font file with FreeType. Advances and images are worked
 * out at the first request for a character and then kept. An image goes from FreeType's bitmap
 * through a padded copy and a distance field into the shared glyph atlas, and its place is noted
 * both in ems and in texels.
 */
#include "engine/ui/text/font.h"

#include "engine/ui/text/distance_field.h"
#include "engine/ui/text/glyph_atlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

namespace Engine {
namespace {

/// In ems. Outlines would close a narrower gap between words.
constexpr float NarrowestBlank = 0.28f;
constexpr int TexelsPerEm = 48;
// 0.1875 * 48 is exactly 9, so the cast drops nothing.
constexpr int ReachTexels = static_cast<int>(Font::FieldReach * TexelsPerEm);

Bitmap WithMargin(const FT_Bitmap& glyph) {
    const glm::ivec2 size(glyph.width, glyph.rows);
    Bitmap padded(size.x + 2 * ReachTexels, size.y + 2 * ReachTexels, 1);
    const std::uint8_t* source = glyph.buffer;
    // FreeType's rows may be longer than the glyph is wide, so the source moves on by the pitch.
    for (int row = 0; row < size.y; ++row, source += glyph.pitch) {
        std::copy_n(source, size.x, padded.Pixel(ReachTexels, ReachTexels + row));
    }
    return padded;
}

} // namespace

// Closing the library also frees the face. A copy would close the same library twice, so copying
// is barred.
struct Font::Face {
    Face() = default;
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
    ~Face() { FT_Done_FreeType(Library); }

    float ToEms(FT_Long fontUnits) const {
        return static_cast<float>(fontUnits) / static_cast<float>(Data->units_per_EM);
    }

    FT_Library Library = nullptr;
    /// Owned by the library.
    FT_Face Data = nullptr;
};

Asset<Font> Font::Default() {
    return Assets::Load<Font>("Manrope-ExtraBold");
}

std::shared_ptr<Font> Font::Load(const std::string& name) {
    return std::make_shared<Font>(Assets::Locate("fonts", name + ".ttf"));
}

Font::Font(const std::filesystem::path& file) : _face(std::make_unique<Face>()), _atlas(GlyphAtlas::Shared()) {
    // `_face` is already built here, so a throw still closes the library. The flat top of an
    // unscaled H gives the height of capitals in font units.
    if (FT_Init_FreeType(&_face->Library) != 0 || FT_New_Face(_face->Library, file.c_str(), 0, &_face->Data) != 0 ||
        FT_Set_Pixel_Sizes(_face->Data, 0, TexelsPerEm) != 0 || FT_Load_Char(_face->Data, 'H', FT_LOAD_NO_SCALE) != 0) {
        throw ContentException("{}: not a usable font", file.string());
    }
    _capHeight = _face->ToEms(_face->Data->glyph->metrics.horiBearingY);
}

// Defaulted here because `unique_ptr` needs the complete `Face` to delete it.
Font::~Font() = default;

float Font::Advance(char32_t character) const {
    const auto [entry, isNew] = _advances.try_emplace(character);
    if (isNew) {
        FT_Fixed advance = 0;
        // Unscaled, the advance comes in font units, as `ToEms` expects. If the call fails, it
        // stays 0.
        FT_Get_Advance(_face->Data, FT_Get_Char_Index(_face->Data, character), FT_LOAD_NO_SCALE, &advance);
        entry->second = std::max(_face->ToEms(advance), character == ' ' ? NarrowestBlank : 0);
    }
    return entry->second;
}

// The reference outlasts later calls, since an `unordered_map` doesn't move its elements when it
// grows.
const GlyphImage& Font::ImageOf(char32_t character) const {
    const auto [entry, isNew] = _images.try_emplace(character);
    if (isNew) {
        entry->second = Render(character);
    }
    return entry->second;
}

GlyphImage Font::Render(char32_t character) const {
    FT_GlyphSlot glyph = _face->Data->glyph;
    // A blank has no rows. Its empty image is kept too, so it isn't loaded again.
    if (FT_Load_Char(_face->Data, character, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        glyph->bitmap.rows == 0) {
        return {};
    }
    const Bitmap field = MakeDistanceField(WithMargin(glyph->bitmap), ReachTexels);
    const glm::ivec2 size(field.Width, field.Height);
    const glm::ivec2 place = _atlas->Add(field);
    // `bitmap_top` counts up from the baseline. A bitmap 30 high with its top at 30 and its left
    // at 2 becomes a field 48 high, with its bottom left at (-7, -9).
    const Vector2 bottomLeft(glyph->bitmap_left - ReachTexels, glyph->bitmap_top + ReachTexels - size.y);
    return {{bottomLeft / float{TexelsPerEm}, Vector2(size) / float{TexelsPerEm}},
            {Vector2(place.x, place.y + size.y), Vector2(size.x, -size.y)}};
}

} // namespace Engine
