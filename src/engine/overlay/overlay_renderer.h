#pragma once

#include "engine/render/gpu/mesh_buffer.h"
#include "engine/render/gpu/shader.h"
#include "engine/render/gpu/texture.h"

struct ImDrawList;

namespace Engine {

/// Draws what the current ImGui context last rendered. The font is its only texture.
class OverlayRenderer {
public:
    OverlayRenderer();

    void Draw();

private:
    void DrawList(const ImDrawList& list);

    Shader _shader{"Overlay"};
    Texture _font;
    MeshBuffer _mesh;
    std::vector<std::uint32_t> _indices;
};

} // namespace Engine
