/*
 * Turns canvas items into one list of screen-space vertices and one of triangle indices. Paint
 * sets the transform, clip, tint and gradient for one item, then hands itself to the graphic,
 * whose calls to AddQuad and AddShape depend on that state. AddShape moves the corners to the
 * screen, clips the polygon and appends it as a fan. The lists grow from item to item until Clear.
 */
#include "engine/ui/canvas_painter.h"

#include "engine/render/bitmap.h"
#include "engine/render/material.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvases.h"
#include "engine/ui/effects.h"
#include "engine/ui/graphic.h"

#include <boost/container/static_vector.hpp>

namespace Engine {
namespace {

struct ScreenCorner {
    Vector2 Position;
    Vector2 Uv;
    Vector4 Tint;
};

/// Each side of the clip rectangle can add a corner to a quad, and rounding a few more.
using Polygon = boost::container::static_vector<ScreenCorner, 16>;

/// Keeps what lies above `limit` along the axis, or below it for a negative `side`.
void Cut(Polygon& polygon, int axis, float limit, float side) {
    // Positive on the side that is kept, whichever side that is, so both limits of an axis share
    // the code below.
    const auto depth = [=](const ScreenCorner& corner) { return (corner.Position[axis] - limit) * side; };
    Polygon kept;
    for (std::size_t index = 0; index < polygon.size(); ++index) {
        const ScreenCorner& from = polygon[index];
        const ScreenCorner& to = polygon[(index + 1) % polygon.size()];
        if (depth(from) >= 0) {
            kept.push_back(from);
        }
        // Strictly less, because a corner exactly on the limit has depth 0 and was already kept;
        // it must not be added twice. Depths of 30 and -10 give a share of 0.75, the point three
        // quarters of the way to the next corner.
        if (depth(from) * depth(to) < 0) {
            const float share = depth(from) / (depth(from) - depth(to));
            kept.push_back(
                {mix(from.Position, to.Position, share), mix(from.Uv, to.Uv, share), mix(from.Tint, to.Tint, share)});
        }
    }
    polygon = kept;
}

void ClipTo(Polygon& polygon, const Rect& clip) {
    if (std::ranges::all_of(polygon, [&clip](const ScreenCorner& corner) { return clip.Contains(corner.Position); })) {
        return;
    }
    // Each cut works on what the one before left. A shape wholly outside loses all its corners on
    // the way, and the later cuts then do nothing.
    for (const int axis : {Horizontal, Vertical}) {
        Cut(polygon, axis, clip.Min[axis], 1);
        Cut(polygon, axis, clip.Max()[axis], -1);
    }
}

} // namespace

void CanvasPainter::AddQuad(const Rect& area, const Rect& uv, Color color, Brush brush) {
    const Vector2 max = area.Max();
    const Vector2 uvMax = uv.Max();
    const std::array<ShapeCorner, 4> corners{{{area.Min, uv.Min},
                                              {{area.Min.x, max.y}, {uv.Min.x, uvMax.y}},
                                              {max, uvMax},
                                              {{max.x, area.Min.y}, {uvMax.x, uv.Min.y}}}};
    AddShape(corners, color, brush);
}

void CanvasPainter::AddShape(std::span<const ShapeCorner> corners, Color color, Brush brush) {
    const Color tint = color * _tint;
    if (tint.A <= 0) {
        return;
    }
    Polygon polygon;
    for (const ShapeCorner& corner : corners) {
        // The gradient is read at the local corner before clipping, so corners made by a cut get a
        // mixture of the tints beside them.
        const Color blend = _gradient != nullptr && _gradientApplied ? _gradient->At(corner.Position, _area) : Color();
        polygon.push_back({_toScreen * Vector3(corner.Position, 1), corner.Uv, (tint * blend).ToVector()});
    }
    ClipTo(polygon, _clip);

    const auto first = static_cast<std::uint32_t>(_vertices.size());
    for (const ScreenCorner& corner : polygon) {
        _vertices.push_back({corner.Position, corner.Uv, brush, _saturation, ToBytes(corner.Tint)});
    }
    // A fan around the first corner: five corners from index 10 on give 10 11 12, 10 12 13 and 10
    // 13 14. Fewer than three corners give no triangle.
    for (std::uint32_t last = first + 2; last < _vertices.size(); ++last) {
        _indices.insert(_indices.end(), {first, last - 1, last});
    }
}

void CanvasPainter::Clear() {
    _vertices.clear();
    _indices.clear();
}

void CanvasPainter::Paint(const CanvasItem& item) {
    const Graphic& graphic = *item.Visual;
    const RectTransform& rect = graphic.GetRectTransform();
    const Matrix4& toWorld = rect.LocalToWorld();
    // The x axis, the y axis and the translation of the world matrix. The z axis is left out,
    // since corners are flat and AddShape passes a 1 to pick up the translation.
    _toScreen = {Vector2(toWorld[0]), Vector2(toWorld[1]), Vector2(toWorld[3])};
    // The longer of the two axes, so this is zero only when both have collapsed and there is
    // nothing to draw.
    _pixelsPerUnit = std::max(length(_toScreen[0]), length(_toScreen[1]));
    if (item.Alpha <= 0 || _pixelsPerUnit <= 0) {
        return;
    }
    _borderScale = item.Root->ReferencePixelsPerUnit() / 100;
    _clip = item.Clip;
    _area = rect.LocalRect();
    _gradient = rect.Parts().Gradient;
    // Set again for each item, as the graphic before may have switched it off.
    _gradientApplied = true;
    _tint = {graphic.Brightness(), graphic.Brightness(), graphic.Brightness(), item.Alpha};
    _saturation = rect.Parts().Grey != nullptr ? 1 - rect.Parts().Grey->Factor() : 1;
    if (const auto& material = graphic.GetMaterial()) {
        _saturation *= material->GetFloat("_Saturation");
        _tint = _tint * material->GetColor("_Tint");
    }
    graphic.Paint(*this);
}

} // namespace Engine
