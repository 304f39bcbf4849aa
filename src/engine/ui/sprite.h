#pragma once

#include "engine/assets/assets.h"
#include "engine/render/gpu/texture.h"
#include "engine/ui/placement.h"

namespace Engine {

/// The one texture that holds every sprite, and the table of where they lie.
struct SpriteAtlas {
    static Asset<SpriteAtlas> Current();
    static std::shared_ptr<SpriteAtlas> Load(const std::string& name);

    DataNode Entries;
    std::unique_ptr<Texture> Pixels;
};

/// A named picture in the atlas.
struct Sprite {
    static std::shared_ptr<Sprite> Load(const std::string& name);

    /// The texture coordinates of a point of the picture, from (0, 0) at its bottom left to (1, 1).
    Vector2 UvAt(Vector2 share) const { return Uv.Min + Uv.Size * share; }

    std::string Name;
    Asset<SpriteAtlas> Atlas;
    /// From the picture's bottom left. Its height is negative, since a texture's rows run downwards.
    Rect Uv;
    /// In canvas units, like the border.
    Vector2 Size{0};
    /// The rim that keeps its thickness when the sprite is stretched.
    Edges Border;
};

} // namespace Engine
