#pragma once

#include "engine/assets/assets.h"
#include "engine/base/math.h"

#include <unordered_map>

namespace Engine {

class GlyphAtlas;

/// Where a glyph's distance field lies: about the pen, in ems, and in the glyph atlas, in texels.
struct GlyphImage {
    Rect Area;
    Rect Texels;
};

/// A typeface from fonts/NAME.ttf. All its measures are in ems. A glyph is rendered when it is first drawn.
class Font {
public:
    /// How far a glyph's distance field reaches to either side of its edge.
    static constexpr float FieldReach = 0.1875f;

    static Asset<Font> Default();
    static std::shared_ptr<Font> Load(const std::string& name);
    explicit Font(const std::filesystem::path& file);
    ~Font();

    float CapHeight() const { return _capHeight; }
    float Advance(char32_t character) const;
    const GlyphImage& ImageOf(char32_t character) const;

private:
    struct Face;

    GlyphImage Render(char32_t character) const;

    std::unique_ptr<Face> _face;
    std::shared_ptr<GlyphAtlas> _atlas;
    float _capHeight = 0;
    mutable std::unordered_map<char32_t, float> _advances;
    mutable std::unordered_map<char32_t, GlyphImage> _images;
};

} // namespace Engine
