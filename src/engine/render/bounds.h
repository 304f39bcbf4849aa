#pragma once

#include "engine/base/math.h"

#include <array>
#include <limits>

namespace Engine {

/// A box along the axes. It starts empty.
struct Bounds {
    Vector3 Min{std::numeric_limits<float>::max()};
    Vector3 Max{std::numeric_limits<float>::lowest()};

    bool IsEmpty() const { return Min.x > Max.x; }
    Vector3 Center() const { return (Min + Max) * 0.5f; }
    Vector3 Extents() const { return (Max - Min) * 0.5f; }

    void Add(Vector3 point);
    /// Grows to hold another box as the matrix places it.
    void Add(const Bounds& other, const Matrix4& matrix);
};

/// The part of the world that a camera sees.
class Frustum {
public:
    explicit Frustum(const Matrix4& viewProjection);

    /// Errs towards true. The matrix places the box in the world.
    bool Touches(const Bounds& bounds, const Matrix4& matrix) const;
    bool Touches(Vector3 center, float radius) const;

private:
    std::array<Vector4, 6> _planes;
};

} // namespace Engine
