/*
 * Finds where a camera ray meets the ground and where two segments in a plane meet. Both work with
 * fractions along a direction: a point is the start plus the direction times the fraction. For
 * segments, cross products tell crossing lines from parallel ones, and dot products measure the
 * overlap on a shared line.
 */
#include "core/helpers/intersection_2d.h"

#include "engine/render/camera.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <limits>

namespace Core::Intersection2d {
namespace {

bool IsOnSegment(float along) {
    return along >= 0 && along <= 1;
}

} // namespace

glm::vec3 CastViewportPointToGround(const Engine::Camera& camera, glm::vec2 viewportPoint) {
    const Engine::Ray ray = camera.ViewportPointToRay(viewportPoint);
    // A ray this close to level would divide by almost nothing below.
    if (std::abs(ray.Direction.y) < 8 * std::numeric_limits<float>::min()) {
        return ray.Origin;
    }
    return ray.Origin - ray.Direction * (ray.Origin.y / ray.Direction.y);
}

std::optional<glm::vec2> IntersectLineSegments2D(glm::vec2 p1Start, glm::vec2 p1End, glm::vec2 p2Start,
                                                 glm::vec2 p2End) {
    const glm::vec2 first = p1End - p1Start;
    const glm::vec2 second = p2End - p2Start;
    const glm::vec2 between = p2Start - p1Start;
    const float firstSquared = glm::dot(first, first);
    if (firstSquared == 0) {
        // The first segment is a point, which has no direction to measure along.
        if (glm::dot(second, second) > 0) {
            // Swapped, the first segment has a length, so this recurses only once.
            return IntersectLineSegments2D(p2Start, p2End, p1Start, p1End);
        }
        return Approximately(glm::length(between), 0) ? std::optional(p1Start) : std::nullopt;
    }

    if (const float cross = CrossProduct2D(first, second); !Approximately(cross, 0)) {
        const float along = CrossProduct2D(between, second) / cross;
        const bool meet = IsOnSegment(along) && IsOnSegment(CrossProduct2D(between, first) / cross);
        return meet ? std::optional(p1Start + first * along) : std::nullopt;
    }
    // Parallel segments whose starts are off each other's line cannot meet.
    if (!Approximately(CrossProduct2D(between, first), 0)) {
        return std::nullopt;
    }

    // The ends of the second segment become fractions of the first. For 0 to 10 against 14 to 6
    // they are 1.4 and 0.6, cut to 0.6 and 1, so the middle is at 8.
    const float start = glm::dot(between, first) / firstSquared;
    const float end = start + glm::dot(second, first) / firstSquared;
    const float from = std::max(std::min(start, end), 0.0f);
    const float to = std::min(std::max(start, end), 1.0f);
    return from <= to ? std::optional(p1Start + first * (from + (to - from) / 2)) : std::nullopt;
}

} // namespace Core::Intersection2d
