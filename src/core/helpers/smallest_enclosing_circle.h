#pragma once

#include <glm/vec2.hpp>

#include <span>

namespace Core {

/// A circle in the plane. A negative radius stands for no circle.
struct Circle {
    static const Circle Invalid;
    static constexpr double MultiplicativeEpsilon = 1.00000000000001;

    glm::vec2 Center{};
    float Radius = 0;

    bool IsValid() const { return Radius >= 0; }
    bool Contains(glm::vec2 point) const;
};

namespace SmallestEnclosingCircle {

/// The smallest circle around all the points, in expected linear time; invalid when there are none.
Circle MakeCircle(std::span<const glm::vec2> points);
Circle MakeDiameter(glm::vec2 a, glm::vec2 b);
/// The circle through three points; invalid when they lie on one line.
Circle MakeCircumcircle(glm::vec2 a, glm::vec2 b, glm::vec2 c);

} // namespace SmallestEnclosingCircle

} // namespace Core
