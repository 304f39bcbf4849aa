/*
 * Grows boxes around points or transformed boxes, and tests boxes and spheres against the six
 * planes of a view. A shape is rejected when it lies wholly behind one plane, so some near the
 * frustum's corners pass without being visible.
 */
#include "engine/render/bounds.h"

#include <algorithm>

namespace Engine {

void Bounds::Add(Vector3 point) {
    Min = glm::min(Min, point);
    Max = glm::max(Max, point);
}

void Bounds::Add(const Bounds& other, const Matrix4& matrix) {
    // The inverted limits of an empty box would otherwise be taken for real corners.
    if (other.IsEmpty()) {
        return;
    }
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits pick lower or upper per axis: corner 5 takes upper x, lower y and upper
        // z.
        const glm::bvec3 upper((corner & 1) != 0, (corner & 2) != 0, (corner & 4) != 0);
        Add(matrix * Vector4(glm::mix(other.Min, other.Max, upper), 1));
    }
}

Frustum::Frustum(const Matrix4& viewProjection) {
    const Matrix4 rows = glm::transpose(viewProjection);
    for (int index = 0; index < 6; ++index) {
        // Clip space keeps -w <= x <= w, and likewise for y and z, so each pair of planes is the
        // last row plus or minus an axis row. The normals point inwards.
        const Vector4 plane = index % 2 == 0 ? rows[3] + rows[index / 2] : rows[3] - rows[index / 2];
        // Unit normals make the dot product a true distance, which the sphere test compares with
        // its radius.
        _planes[index] = plane / glm::length(Vector3(plane));
    }
}

bool Frustum::Touches(const Bounds& bounds, const Matrix4& matrix) const {
    return !bounds.IsEmpty() && std::ranges::all_of(_planes, [&](const Vector4& plane) {
        // Moves the plane into the box's space instead of transforming eight corners. The extents
        // term adds the reach of the corner farthest along the normal.
        const Vector4 local = plane * matrix;
        return glm::dot(local, Vector4(bounds.Center(), 1)) + glm::dot(glm::abs(Vector3(local)), bounds.Extents()) >= 0;
    });
}

bool Frustum::Touches(Vector3 center, float radius) const {
    return std::ranges::all_of(_planes,
                               [&](const Vector4& plane) { return glm::dot(plane, Vector4(center, 1)) >= -radius; });
}

} // namespace Engine
