/*
 * Blends, measures and builds vectors, colours, rotations and matrices on top of glm. The
 * functions hold no state, and inputs without a direction or a distance get a fixed answer instead
 * of a division by zero. The limited moves turn their limit into a share of the whole way.
 */
#include "engine/base/math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {
namespace {

constexpr float ShortestLength = 1e-5f;

template <typename Vector>
Vector NormalizedOrZero(Vector vector) {
    const float length = glm::length(vector);
    return length > ShortestLength ? vector / length : Vector(0);
}

} // namespace

Color LerpUnclamped(const Color& from, const Color& to, float share) {
    // As `Vector4` this picks the generic template; with `Color` arguments it would call itself.
    const Vector4 mixed = LerpUnclamped(from.ToVector(), to.ToVector(), share);
    return {mixed.r, mixed.g, mixed.b, mixed.a};
}

Quaternion LerpUnclamped(const Quaternion& from, const Quaternion& to, float share) {
    return glm::normalize(glm::slerp(from, to, share));
}

float InverseLerp(float from, float to, float value) {
    // Also works downwards: from 10 to 0, the value 2.5 gives -7.5 / -10 = 0.75.
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

bool Approximately(float a, float b) {
    // The tolerance grows with the values: about 0.001 at 1000. The tiny floor lets two zeros pass
    // the strict comparison.
    return std::abs(a - b) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min());
}

Vector2 Normalized(Vector2 vector) {
    return NormalizedOrZero(vector);
}

Vector3 Normalized(Vector3 vector) {
    return NormalizedOrZero(vector);
}

Vector3 MoveTowards(Vector3 from, Vector3 to, float maxDistance) {
    const float distance = glm::distance(from, to);
    return distance <= maxDistance || distance == 0 ? to : from + (to - from) * (maxDistance / distance);
}

float Angle(const Quaternion& from, const Quaternion& to) {
    // A rotation and its negated quaternion are the same turn, hence `abs`. The dot product is the
    // cosine of half the angle, and rounding could push it past 1, where `acos` gives NaN.
    return glm::degrees(2 * std::acos(std::min(std::abs(glm::dot(from, to)), 1.0f)));
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    const float angle = Angle(from, to);
    // With 90 degrees to go and 30 allowed, the share is 1/3.
    return angle <= maxDegrees || angle == 0 ? to : Lerp(from, to, maxDegrees / angle);
}

Quaternion FromEuler(Vector3 degrees) {
    const Vector3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, Axis::Up) * glm::angleAxis(radians.x, Axis::Right) *
           glm::angleAxis(radians.z, Axis::Forward);
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    forward = Normalized(forward);
    if (forward == Vector3(0)) {
        return NoRotation;
    }
    Vector3 right = Normalized(glm::cross(up, forward));
    if (right == Vector3(0)) {
        // `up` is zero or parallel to `forward`, so another axis stands in, chosen so that it is
        // not parallel too.
        right = Normalized(glm::cross(std::abs(forward.z) < 0.9f ? Axis::Forward : Axis::Up, forward));
    }
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Matrix4 ComposeMatrix(Vector3 position, const Quaternion& rotation, Vector3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Columns, not rows: a point is scaled first, then rotated, then moved.
    return {Vector4(axes[0] * scale.x, 0), Vector4(axes[1] * scale.y, 0), Vector4(axes[2] * scale.z, 0),
            Vector4(position, 1)};
}

} // namespace Engine
