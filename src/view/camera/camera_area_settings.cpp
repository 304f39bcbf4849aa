/*
 * Keeps a camera position inside an area whose sides change with height. GetCurrentLimits blends
 * the low and high rectangles, ApplyLimits clamps to the blend in the area's rotated frame, and
 * HeightForSize turns a zoom size into a height between the two.
 */
#include "view/camera/camera_area_settings.h"

namespace Game::FeaturesView {

using namespace Engine;

CameraMovementRect CameraAreaSettings::GetCurrentLimits(float height) const {
    // With rectangles at heights 10 and 30 and a zero point at 5, a height of 20 gives (15 - 10) /
    // 20 = 0.25.
    const float share = InverseLerp(BottomRect.Center.y, TopRect.Center.y, height - AreaZeroPoint.y);
    return {Lerp(BottomRect.Center, TopRect.Center, share) + AreaZeroPoint, Lerp(BottomRect.Size, TopRect.Size, share)};
}

Vector3 CameraAreaSettings::ApplyLimits(Vector3 position) const {
    Vector3 limitBreak;
    return ApplyLimits(position, limitBreak);
}

Vector3 CameraAreaSettings::ApplyLimits(Vector3 position, Vector3& limitBreak) const {
    const CameraMovementRect rect = GetCurrentLimits(position.y);
    const Vector3 local = inverse(FromEuler(AreaRotation)) * position;
    const Vector3 limited = clamp(local, Vector3(rect.Min().x, BottomRect.Center.y, rect.Min().y),
                                  Vector3(rect.Max().x, TopRect.Center.y, rect.Max().y));
    // Signed: at a right edge of 8, x = 10 gives 2. Height is clamped too, but not reported.
    limitBreak = {local.x - limited.x, 0, local.z - limited.z};
    // Turning there and back loses a little each time, which would make a resting camera creep.
    return limited == local ? position : AreaToWorld(limited);
}

float CameraAreaSettings::HeightForSize(float size) const {
    const float zoom = InverseLerp(MinOrthographicSize, MaxOrthographicSize, size);
    return AreaZeroPoint.y + Lerp(BottomRect.Center.y, TopRect.Center.y, zoom);
}

} // namespace Game::FeaturesView
