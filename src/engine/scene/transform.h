#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Engine {

/// An object's place: position, rotation and scale within its parent. Every object has exactly one.
class Transform : public Component {
public:
    /// Null for a root.
    Transform* Parent() const;

    Vector3 LocalPosition() const { return _position; }
    Quaternion LocalRotation() const { return _rotation; }
    Vector3 LocalScale() const { return _scale; }
    /// Virtual, because a rectangle keeps its position relative to its anchors.
    virtual void SetLocalPosition(Vector3 position);
    void SetLocalRotation(const Quaternion& rotation);
    void SetLocalScale(Vector3 scale);

    Vector3 Position() const { return LocalToWorld()[3]; }
    Quaternion Rotation() const;
    /// The product of the scales down to this object; exact unless a scaled parent has a turned child.
    Vector3 WorldScale() const;
    void SetPosition(Vector3 position);
    void SetRotation(const Quaternion& rotation);

    Vector3 Right() const { return Rotation() * Axis::Right; }
    Vector3 Up() const { return Rotation() * Axis::Up; }
    Vector3 Forward() const { return Rotation() * Axis::Forward; }

    const Matrix4& LocalToWorld() const;
    Vector3 TransformPoint(Vector3 local) const { return LocalToWorld() * Vector4(local, 1); }
    /// An axis that is scaled to nothing gives 0.
    Vector3 InverseTransformPoint(Vector3 world) const;

private:
    friend class Object;

    void Invalidate();

    Vector3 _position{0};
    Quaternion _rotation = NoRotation;
    Vector3 _scale{1};

    // When one is stale, so are all below it.
    mutable Matrix4 _localToWorld{1};
    mutable bool _stale = true;

    NERILO_FIELDS(Transform, Component, _position, _rotation, _scale)
};

} // namespace Engine
