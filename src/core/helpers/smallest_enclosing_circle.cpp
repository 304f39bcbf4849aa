/*
 * Finds the smallest circle around a set of points by adding them one at a time. A point outside
 * the circle so far must lie on the edge of the new one, so the search starts again over the
 * points up to it with that point fixed, and then with a second one fixed. Two or three points on
 * the edge settle the circle. Shuffling first makes long restarts unlikely whatever the order of
 * the input.
 */
#include "core/helpers/smallest_enclosing_circle.h"

#include "core/helpers/intersection_2d.h"
#include "core/helpers/random_pick.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <vector>

namespace Core {

// Its negative radius makes Contains fail for every point, so the first point in MakeCircle starts
// a real circle.
const Circle Circle::Invalid{{0, 0}, -1};

bool Circle::Contains(glm::vec2 point) const {
    // The product is taken in double because the factor would round to 1 in float and lose its
    // slack.
    return static_cast<double>(glm::distance(Center, point)) <= static_cast<double>(Radius) * MultiplicativeEpsilon;
}

namespace SmallestEnclosingCircle {
namespace {

using Intersection2d::CrossProduct2D;

/// The smallest circle around the points that has both `p` and `q` on its edge.
Circle ThroughTwo(std::span<const glm::vec2> points, glm::vec2 p, glm::vec2 q) {
    const Circle diameter = MakeDiameter(p, q);
    // Positive to the left of the line from p to q, negative to the right, and larger in size
    // further away.
    const auto leftward = [&](glm::vec2 point) { return CrossProduct2D(q - p, point - p); };
    Circle left = Circle::Invalid;
    Circle right = Circle::Invalid;
    for (const glm::vec2& point : points) {
        const Circle candidate = diameter.Contains(point) ? Circle::Invalid : MakeCircumcircle(p, q, point);
        if (!candidate.IsValid()) {
            continue;
        }
        const float side = leftward(point);
        // Points on the left push the centre leftward and those on the right push it rightward, so
        // the most extreme candidate of each side covers the points of that side.
        if (side > 0 && (!left.IsValid() || leftward(candidate.Center) > leftward(left.Center))) {
            left = candidate;
        } else if (side < 0 && (!right.IsValid() || leftward(candidate.Center) < leftward(right.Center))) {
            right = candidate;
        }
    }
    if (!left.IsValid()) {
        return right.IsValid() ? right : diameter;
    }
    return !right.IsValid() || left.Radius <= right.Radius ? left : right;
}

/// The smallest circle around the points that has `p` on its edge.
Circle ThroughOne(std::span<const glm::vec2> points, glm::vec2 p) {
    Circle circle{p, 0};
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (!circle.Contains(points[i])) {
            // A radius of 0 means that only p has been enclosed so far, so the two points alone
            // decide the circle.
            circle = circle.Radius == 0 ? MakeDiameter(p, points[i]) : ThroughTwo(points.first(i + 1), p, points[i]);
        }
    }
    return circle;
}

} // namespace

Circle MakeCircle(std::span<const glm::vec2> points) {
    // The copy leaves the caller's points in their order.
    std::vector<glm::vec2> shuffled(points.begin(), points.end());
    IListExtensions::Shuffle(shuffled);
    Circle circle = Circle::Invalid;
    for (std::size_t i = 0; i < shuffled.size(); ++i) {
        if (!circle.Contains(shuffled[i])) {
            circle = ThroughOne(std::span(shuffled).first(i + 1), shuffled[i]);
        }
    }
    return circle;
}

Circle MakeDiameter(glm::vec2 a, glm::vec2 b) {
    const glm::vec2 center = (a + b) / 2.0f;
    // Rounding the centre can make the two distances differ, and the larger one keeps both points
    // inside.
    return {center, std::max(glm::distance(center, a), glm::distance(center, b))};
}

Circle MakeCircumcircle(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    // Working from the middle of the points keeps the products small, and so precise.
    const glm::vec2 origin = (glm::min(a, glm::min(b, c)) + glm::max(a, glm::max(b, c))) / 2.0f;
    const glm::vec3 x = glm::vec3(a.x, b.x, c.x) - origin.x;
    const glm::vec3 y = glm::vec3(a.y, b.y, c.y) - origin.y;
    const glm::vec3 acrossY(y[1] - y[2], y[2] - y[0], y[0] - y[1]);
    const glm::vec3 acrossX(x[2] - x[1], x[0] - x[2], x[1] - x[0]);
    // Four times the signed area of the triangle, so 0 when the points lie on one line or repeat:
    // (0, 0), (4, 0) and (0, 2) give 16.
    const float divisor = 2 * glm::dot(x, acrossY);
    if (divisor == 0) {
        return Circle::Invalid;
    }
    const glm::vec3 squares = x * x + y * y;
    const glm::vec2 center = origin + glm::vec2(glm::dot(squares, acrossY), glm::dot(squares, acrossX)) / divisor;
    return {center, std::max({glm::distance(center, a), glm::distance(center, b), glm::distance(center, c)})};
}

} // namespace SmallestEnclosingCircle
} // namespace Core
