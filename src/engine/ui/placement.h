#pragma once

#include "engine/base/math.h"

namespace Engine {

class DataNode;
class FieldReader;

/// Indices of a `Vector2`, for code that treats both directions alike.
inline constexpr int Horizontal = 0;
inline constexpr int Vertical = 1;

/// Distances inwards from a rectangle's sides. In content: one number, [horizontal, vertical] or
/// [left, bottom, right, top].
struct Edges {
    Vector2 Min{0};
    Vector2 Max{0};

    Vector2 Sum() const { return Min + Max; }
    static Edges FromData(const DataNode& node, const FieldReader& reader);
};

/// A point of a rectangle, from (0, 0) at its bottom left to (1, 1). In content: [x, y] or a name such as "top-left".
struct Alignment {
    Vector2 Share{0.5f};

    static Alignment FromData(const DataNode& node, const FieldReader& reader);
};

/// The part of its parent that a rectangle is tied to. In content: an alignment, [minX, minY, maxX, maxY], "fill", or a
/// strip such as "fill-top".
struct Anchors {
    Vector2 Min{0.5f};
    Vector2 Max{0.5f};

    static Anchors FromData(const DataNode& node, const FieldReader& reader);
};

} // namespace Engine
