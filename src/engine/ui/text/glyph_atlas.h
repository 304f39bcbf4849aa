#pragma once

#include "engine/render/gpu/texture.h"

#include <memory>

namespace Engine {

/// The one texture that holds the glyphs of all fonts, in rows. It grows downwards when it is full.
class GlyphAtlas {
public:
    /// The same one for as long as anybody holds it.
    static std::shared_ptr<GlyphAtlas> Shared();
    GlyphAtlas();

    /// Copies a single-channel picture in, and gives the place of its top left texel.
    glm::ivec2 Add(const Bitmap& glyph);
    const Texture& Pixels() const { return _texture; }

private:
    Texture _texture;
    glm::ivec2 _cursor{0};
    int _rowHeight = 0;
};

} // namespace Engine
