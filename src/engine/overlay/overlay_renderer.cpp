/*
 * Turns ImGui's draw lists into indexed draws through one reused MeshBuffer. Draw sets the state
 * shared by the lists, then DrawList uploads the geometry of one list and issues its commands,
 * each under its own scissor rectangle. Positions stay in points and are scaled by the shader's
 * screen size, while the scissor needs pixels.
 */
#include "engine/overlay/overlay_renderer.h"

#include "engine/system/window.h"

#include <GLES3/gl3.h>
#include <imgui.h>

namespace Engine {
namespace {

// Has to match the order and types of ImDrawVert; the colour's four bytes are read as values from
// 0 to 1.
constexpr std::array<VertexAttribute, 3> VertexLayout{{
    {0, 2, offsetof(ImDrawVert, pos)},
    {1, 2, offsetof(ImDrawVert, uv)},
    {2, 4, offsetof(ImDrawVert, col), VertexAttribute::Type::NormalizedUnsignedByte},
}};

Bitmap BakeFont() {
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    ImGui::GetIO().Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    Bitmap bitmap(width, height);
    std::copy_n(pixels, bitmap.Bytes.size(), bitmap.Bytes.begin());
    return bitmap;
}

// Turns corners in points from the top left into a pixel rectangle from the bottom left. At 2
// pixels per point in a window 600 pixels high, y from 50 to 100 becomes 100 to 200, so the
// scissor starts at 400 and is 100 high. OpenGL rejects negative sizes, hence the clamps.
void ClipTo(const ImVec4& points) {
    const glm::ivec4 pixels(glm::vec4(points.x, points.y, points.z, points.w) * Window::PixelsPerPoint());
    glScissor(pixels.x, Window::Size().y - pixels.w, std::max(0, pixels.z - pixels.x),
              std::max(0, pixels.w - pixels.y));
}

} // namespace

OverlayRenderer::OverlayRenderer() : _font(BakeFont()) {}

void OverlayRenderer::Draw() {
    const ImDrawData* data = ImGui::GetDrawData();
    // Null until ImGui has rendered a frame.
    if (data == nullptr) {
        return;
    }
    RenderState().Apply();
    _font.Bind(TextureUnit::Main);
    _shader.Use();
    _shader.Set("u_font", TextureUnit::Main);
    _shader.Set("u_screenSize", glm::vec2(data->DisplaySize.x, data->DisplaySize.y));
    glEnable(GL_SCISSOR_TEST);
    for (const ImDrawList* list : std::span(data->CmdLists, data->CmdListsCount)) {
        DrawList(*list);
    }
    glDisable(GL_SCISSOR_TEST);
}

void OverlayRenderer::DrawList(const ImDrawList& list) {
    _indices.assign(list.IdxBuffer.begin(), list.IdxBuffer.end());
    for (const ImDrawCmd& command : list.CmdBuffer) {
        for (std::uint32_t& index : std::span(_indices).subspan(command.IdxOffset, command.ElemCount)) {
            // A command's indices count from its own VtxOffset, but the mesh draws from vertex 0:
            // index 5 with offset 65000 becomes 65005, which needs the 32-bit copy.
            index += command.VtxOffset;
        }
    }
    _mesh.SetVertices(std::span(list.VtxBuffer.begin(), list.VtxBuffer.end()), VertexLayout);
    _mesh.SetIndices(_indices);
    for (const ImDrawCmd& command : list.CmdBuffer) {
        ClipTo(command.ClipRect);
        _mesh.Draw(command.IdxOffset, command.ElemCount);
    }
}

} // namespace Engine
