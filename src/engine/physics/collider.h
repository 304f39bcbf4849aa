#pragma once

#include "engine/base/math.h"
#include "engine/scene/active_set.h"
#include "engine/scene/layers.h"

#include <optional>

namespace Engine {

/// A shape that rays can hit. Nothing collides with it.
class Collider : public ActiveSet<Collider> {
public:
    /// How far along the ray the shape begins, if the ray starts outside it and meets it.
    virtual std::optional<float> Intersect(const Ray& ray) const = 0;
};

class BoxCollider : public Collider {
public:
    std::optional<float> Intersect(const Ray& ray) const override;

private:
    Vector3 _center{0};
    Vector3 _size{1};

    NERILO_FIELDS(BoxCollider, Component, _center, _size)
};

struct RaycastHit {
    Collider* Target = nullptr;
    Vector3 Point{0};
    float Distance = 0;
};

/// Every collider on those layers that the ray meets within the distance, the nearest first.
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, LayerMask layers = LayerMask::All());

} // namespace Engine
