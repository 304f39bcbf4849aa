#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cmath>
#include <optional>

namespace Engine {
class Camera;
}

/// Plane geometry: where lines meet each other and the ground.
namespace Core::Intersection2d {

constexpr float CrossProduct2D(glm::vec2 a, glm::vec2 b) {
    return a.x * b.y - a.y * b.x;
}

inline bool Approximately(float a, float b, float tolerance = 1e-5f) {
    return std::abs(a - b) <= tolerance;
}

/// Where the camera's ray meets the plane y = 0, even behind the camera; the ray's origin if it never does.
glm::vec3 CastViewportPointToGround(const Engine::Camera& camera, glm::vec2 viewportPoint);

/// The point that two segments share; the middle of their overlap if they lie on one line.
std::optional<glm::vec2> IntersectLineSegments2D(glm::vec2 p1Start, glm::vec2 p1End, glm::vec2 p2Start,
                                                 glm::vec2 p2End);

} // namespace Core::Intersection2d
