/*
 * Finds where rays enter boxes, by moving the ray into the box's local space and cutting it with
 * three pairs of parallel faces. RaycastAll tries the active colliders on the wanted layers and
 * sorts the hits.
 */
#include "engine/physics/collider.h"

#include "engine/scene/component_registry.h"

namespace Engine {

NERILO_REGISTER_COMPONENT(BoxCollider)

std::optional<float> BoxCollider::Intersect(const Ray& ray) const {
    const Matrix4 toLocal = glm::inverse(GetTransform().LocalToWorld());
    const Vector3 origin = Vector3(toLocal * Vector4(ray.Origin, 1)) - _center;
    // With w of 0 the translation is left out. The direction is not normalized again, so the
    // result stays a distance along the world ray: at scale 2, a ray from 5 away has local origin
    // -2.5 and direction 0.5, and meets the face at -0.5 after 4.
    const Vector3 direction = toLocal * Vector4(ray.Direction, 0);

    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        const float half = _size[axis] / 2;
        if (direction[axis] != 0) {
            const float low = (-half - origin[axis]) / direction[axis];
            const float high = (half - origin[axis]) / direction[axis];
            enter = std::max(enter, std::min(low, high));
            leave = std::min(leave, std::max(low, high));
        } else if (std::abs(origin[axis]) > half) {
            // A ray parallel to these faces and outside them can never enter.
            return std::nullopt;
        }
    }
    // A negative entry means that the ray starts inside the box or beyond it.
    return enter >= 0 && enter <= leave ? std::optional(enter) : std::nullopt;
}

std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, LayerMask layers) {
    std::vector<RaycastHit> hits;
    for (Collider* collider : Collider::AllActive()) {
        const auto distance =
            layers.Contains(collider->GetObject().GetLayer()) ? collider->Intersect(ray) : std::nullopt;
        if (distance && *distance <= maxDistance) {
            hits.push_back({collider, ray.PointAt(*distance), *distance});
        }
    }
    std::ranges::stable_sort(hits, {}, &RaycastHit::Distance);
    return hits;
}

} // namespace Engine
