#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

// The world is left-handed: +X right, +Y up, +Z forward. Angles are in degrees.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

namespace Axis {
inline constexpr Vector3 Right{1, 0, 0};
inline constexpr Vector3 Up{0, 1, 0};
inline constexpr Vector3 Forward{0, 0, 1};
} // namespace Axis

inline constexpr Quaternion NoRotation{1, 0, 0, 0};

/// Red, green, blue and alpha from 0 to 1, as they appear on the screen; not premultiplied.
struct Color {
    float R = 1;
    float G = 1;
    float B = 1;
    float A = 1;

    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    constexpr Vector4 ToVector() const { return {R, G, B, A}; }
    constexpr Color operator*(const Color& other) const { return {R * other.R, G * other.G, B * other.B, A * other.A}; }
    bool operator==(const Color&) const = default;
};

/// A rectangle from its bottom left corner.
struct Rect {
    Vector2 Min{0};
    Vector2 Size{0};

    Vector2 Max() const { return Min + Size; }
    Vector2 Center() const { return Min + Size * 0.5f; }
    bool Contains(Vector2 point) const {
        return point.x >= Min.x && point.y >= Min.y && point.x < Max().x && point.y < Max().y;
    }
    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vector3 Origin{0};
    Vector3 Direction = Axis::Forward;

    Vector3 PointAt(float distance) const { return Origin + Direction * distance; }
};

inline float Clamp01(float value) {
    return glm::clamp(value, 0.0f, 1.0f);
}

template <typename T>
T LerpUnclamped(const T& from, const T& to, float share) {
    return from + (to - from) * share;
}
Color LerpUnclamped(const Color& from, const Color& to, float share);
Quaternion LerpUnclamped(const Quaternion& from, const Quaternion& to, float share);

/// `share` is clamped to 0..1. Rotations take the shorter arc, at an even pace.
template <typename T>
T Lerp(const T& from, const T& to, float share) {
    return LerpUnclamped(from, to, Clamp01(share));
}

/// Where `value` lies between the two, clamped to 0..1; 0 when they are equal.
float InverseLerp(float from, float to, float value);

/// Whether the two differ by no more than rounding.
bool Approximately(float a, float b);

/// Zero for a vector too short to have a direction.
Vector2 Normalized(Vector2 vector);
Vector3 Normalized(Vector3 vector);

Vector3 MoveTowards(Vector3 from, Vector3 to, float maxDistance);
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
float Angle(const Quaternion& from, const Quaternion& to);

/// Turns about Z, then X, then Y.
Quaternion FromEuler(Vector3 degrees);

/// The rotation that points +Z along `forward`; none for a zero vector.
Quaternion LookRotation(Vector3 forward, Vector3 up = Axis::Up);

Matrix4 ComposeMatrix(Vector3 position, const Quaternion& rotation, Vector3 scale);

} // namespace Engine
