/*
 * Keeps an object's local pose and works out its world pose through the chain of parents. The
 * world matrix is cached: a setter that changes something marks it stale here and below, and
 * LocalToWorld rebuilds it when asked. Rotation, WorldScale and InverseTransformPoint do without
 * the cache and walk up to the root on each call.
 */
#include "engine/scene/transform.h"

#include "engine/scene/component_registry.h"

namespace Engine {

NERILO_REGISTER_COMPONENT(Transform)

Transform* Transform::Parent() const {
    const Object* parent = GetObject().Parent();
    return parent != nullptr ? &parent->GetTransform() : nullptr;
}

void Transform::SetLocalPosition(Vector3 position) {
    if (std::exchange(_position, position) != position) {
        Invalidate();
    }
}

void Transform::SetLocalRotation(const Quaternion& rotation) {
    if (std::exchange(_rotation, rotation) != rotation) {
        Invalidate();
    }
}

void Transform::SetLocalScale(Vector3 scale) {
    if (std::exchange(_scale, scale) != scale) {
        Invalidate();
    }
}

Quaternion Transform::Rotation() const {
    const Transform* parent = Parent();
    return parent != nullptr ? parent->Rotation() * _rotation : _rotation;
}

Vector3 Transform::WorldScale() const {
    const Transform* parent = Parent();
    return parent != nullptr ? parent->WorldScale() * _scale : _scale;
}

void Transform::SetPosition(Vector3 position) {
    const Transform* parent = Parent();
    SetLocalPosition(parent != nullptr ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(const Quaternion& rotation) {
    const Transform* parent = Parent();
    SetLocalRotation(parent != nullptr ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

const Matrix4& Transform::LocalToWorld() const {
    if (_stale) {
        _localToWorld = ComposeMatrix(_position, _rotation, _scale);
        if (const Transform* parent = Parent()) {
            // Asking the parent refreshes the matrices above as well, so a fresh one does not end
            // up below a stale one. Invalidate depends on this.
            _localToWorld = parent->LocalToWorld() * _localToWorld;
        }
        _stale = false;
    }
    return _localToWorld;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Transform* parent = Parent();
    const Vector3 inParent = parent != nullptr ? parent->InverseTransformPoint(world) : world;
    // The pose is undone in reverse: shift, turn, then scale. For an unturned root at (10, 0, 0)
    // with scale 2, world (14, 0, 0) becomes (4, 0, 0) and then (2, 0, 0).
    Vector3 local = glm::conjugate(_rotation) * (inParent - _position);
    for (int axis = 0; axis < 3; ++axis) {
        local[axis] = _scale[axis] != 0 ? local[axis] / _scale[axis] : 0;
    }
    return local;
}

void Transform::Invalidate() {
    // If this one was stale already, so is everything below it, and the walk can stop. Repeated
    // moves between two reads therefore cost little.
    if (!std::exchange(_stale, true)) {
        for (const auto& child : GetObject().Children()) {
            child->GetTransform().Invalidate();
        }
    }
}

} // namespace Engine
