#pragma once

#include "engine/render/gpu/mesh_buffer.h"
#include "engine/render/gpu/shader.h"
#include "engine/ui/canvas_painter.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text/glyph_atlas.h"

namespace Engine {

/// Draws all canvases onto the active target, in one call.
class CanvasRenderer {
public:
    void Draw();

private:
    CanvasPainter _painter;
    MeshBuffer _mesh;
    Shader _shader{"Canvas"};
    Asset<SpriteAtlas> _sprites = SpriteAtlas::Current();
    std::shared_ptr<GlyphAtlas> _glyphs = GlyphAtlas::Shared();
};

} // namespace Engine
