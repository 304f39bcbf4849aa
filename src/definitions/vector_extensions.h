#pragma once

#include "definitions/common_defs.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

/// Small conversions between the tables' vectors, the world and the ground plane.
namespace Game::VectorExtensions {

inline glm::vec3 ToVector3(const Definitions::Vector3Def& v) {
    return {v.X, v.Y, v.Z};
}

inline glm::vec3 SetX(glm::vec3 v, float x) {
    return {x, v.y, v.z};
}

inline glm::vec3 SetY(glm::vec3 v, float y) {
    return {v.x, y, v.z};
}

inline glm::vec3 SetZ(glm::vec3 v, float z) {
    return {v.x, v.y, z};
}

inline glm::vec2 XZToXY(glm::vec3 v) {
    return {v.x, v.z};
}

inline glm::vec3 XYToXZ(glm::vec2 v) {
    return {v.x, 0, v.y};
}

} // namespace Game::VectorExtensions
