/*
 * Evaluates one curve segment as a cubic: GetTime turns point distances into knot intervals, these
 * give the tangents at p1 and p2, and CalculatePosition sums the powers of t.
 */
#include "services/math/catmull_rom_helper.h"

#include <cmath>

namespace AppSystems::CatmullRomHelper {

using Engine::Vector3;

Vector3 GetCatmullRomPosition(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t, float alpha) {
    const float d01 = GetTime(p0, p1, alpha);
    const float d12 = GetTime(p1, p2, alpha);
    const float d23 = GetTime(p2, p3, alpha);
    // Multiplying by d12 rescales the tangents to t running from 0 to 1.
    const Vector3 m1 = d12 * ((p1 - p0) / d01 - (p2 - p0) / (d01 + d12) + (p2 - p1) / d12);
    const Vector3 m2 = d12 * ((p2 - p1) / d12 - (p3 - p1) / (d12 + d23) + (p3 - p2) / d23);
    return CalculatePosition(t, p1, m1, -3.0f * p1 + 3.0f * p2 - 2.0f * m1 - m2, 2.0f * p1 - 2.0f * p2 + m1 + m2);
}

float GetTime(Vector3 p0, Vector3 p1, float alpha) {
    constexpr float Nearest = 0.00001f;
    // Halving alpha replaces a square root: distance 4 with alpha 0.5 gives 16^0.25 = 2.
    const float squaredDistance = glm::dot(p1 - p0, p1 - p0);
    return squaredDistance < Nearest * Nearest ? 1 : std::pow(squaredDistance, alpha * 0.5f);
}

Vector3 CalculatePosition(float t, Vector3 c0, Vector3 c1, Vector3 c2, Vector3 c3) {
    return c0 + c1 * t + c2 * (t * t) + c3 * (t * t * t);
}

} // namespace AppSystems::CatmullRomHelper
