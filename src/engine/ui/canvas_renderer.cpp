/*
 * Draws the whole interface with a single mesh. The canvases are fitted and laid out first, then
 * their items are painted into vertices, and only then are the buffers filled and the two atlases
 * bound.
 */
#include "engine/ui/canvas_renderer.h"

#include "engine/system/window.h"
#include "engine/ui/canvases.h"

namespace Engine {
namespace {

// Offsets are taken from CanvasVertex itself. The tint's four bytes are normalized, so 255 arrives
// in the shader as 1.
constexpr std::array<VertexAttribute, 5> VertexLayout{{
    {0, 2, offsetof(CanvasVertex, Position)},
    {1, 2, offsetof(CanvasVertex, Uv)},
    {2, 2, offsetof(CanvasVertex, Source)},
    {3, 1, offsetof(CanvasVertex, Saturation)},
    {4, 4, offsetof(CanvasVertex, Tint), VertexAttribute::Type::NormalizedUnsignedByte},
}};

} // namespace

void CanvasRenderer::Draw() {
    Canvases::Update();
    _painter.Clear();
    for (const CanvasItem& item : Canvases::Items()) {
        _painter.Paint(item);
    }
    if (_painter.Indices().empty()) {
        return;
    }
    _mesh.SetVertices(_painter.Vertices(), VertexLayout);
    _mesh.SetIndices(_painter.Indices());

    RenderState().Apply();
    _sprites->Pixels->Bind(0);
    _glyphs->Pixels().Bind(1);
    _shader.Use();
    // The numbers are the texture units bound just above and must change together with them.
    _shader.Set("u_sprites", 0);
    _shader.Set("u_glyphs", 1);
    _shader.Set("u_screenSize", Vector2(Window::Size()));
    _shader.Set("u_glyphsSize", Vector2(_glyphs->Pixels().Size()));
    _mesh.Draw(0, _painter.Indices().size());
}

} // namespace Engine
