#pragma once

#include "engine/base/math.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

class GradientFill;
struct CanvasItem;

/// How a shape's pixels get their colour.
struct Brush {
    /// From the sprite atlas.
    static constexpr Brush Sprites() { return {-1, 0}; }
    static constexpr Brush Solid() { return {0, 1}; }

    /// Unless the gain is negative, a pixel is covered by the glyph atlas's value times the gain, plus the bias.
    float Gain = 0;
    float Bias = 0;
};

/// A corner of a shape, in its graphic's local space.
struct ShapeCorner {
    Vector2 Position{0};
    Vector2 Uv{0};
};

struct CanvasVertex {
    Vector2 Position;
    Vector2 Uv;
    Brush Source;
    float Saturation;
    glm::u8vec4 Tint;
};

/// Collects the triangles of all canvases. It places, clips, fades and greys what the graphics add, so that none of it
/// needs a change of drawing state.
class CanvasPainter {
public:
    /// `uv` starts at the rectangle's bottom left, as `Sprite::Uv` does.
    void AddQuad(const Rect& area, const Rect& uv, Color color, Brush brush = Brush::Sprites());
    /// A convex shape of three or four corners.
    void AddShape(std::span<const ShapeCorner> corners, Color color, Brush brush = Brush::Sprites());

    /// Screen pixels per local unit of the graphic being painted.
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    /// What its canvas multiplies the borders of sprites by.
    float BorderScale() const { return _borderScale; }
    /// Leaves the graphic's gradient off the shapes that follow, or puts it back.
    void SetGradientApplied(bool applied) { _gradientApplied = applied; }

    void Clear();
    void Paint(const CanvasItem& item);
    const std::vector<CanvasVertex>& Vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& Indices() const { return _indices; }

private:
    glm::mat3x2 _toScreen{1};
    float _pixelsPerUnit = 1;
    float _borderScale = 1;
    Rect _clip;
    Rect _area;
    Color _tint;
    float _saturation = 1;
    const GradientFill* _gradient = nullptr;
    bool _gradientApplied = true;

    std::vector<CanvasVertex> _vertices;
    std::vector<std::uint32_t> _indices;
};

} // namespace Engine
