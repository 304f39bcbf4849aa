#pragma once

#include "engine/assets/fields.h"
#include "engine/base/math.h"
#include "engine/scene/layers.h"

namespace Game::FeaturesView {

/// Where the camera may be at the height `Center.y`. Its two-dimensional vectors are (x, z).
struct CameraMovementRect {
    Engine::Vector2 Min() const { return Engine::Vector2(Center.x, Center.z) - Size / 2.0f; }
    Engine::Vector2 Max() const { return Engine::Vector2(Center.x, Center.z) + Size / 2.0f; }

    Engine::Vector3 Center{0};
    Engine::Vector2 Size{0};

    NERILO_RECORD(CameraMovementRect, Center, Size)
};

/// What the camera shows in one place, and the room it has there: between a low rectangle for the closest zoom and a
/// high one for the farthest.
struct CameraAreaSettings {
    CameraMovementRect GetCurrentLimits(float height) const;
    /// The allowed position that is nearest to this one.
    Engine::Vector3 ApplyLimits(Engine::Vector3 position) const;
    /// `limitBreak` is how far it lay beyond the sides, in the area's frame.
    Engine::Vector3 ApplyLimits(Engine::Vector3 position, Engine::Vector3& limitBreak) const;
    Engine::Vector3 AreaToWorld(Engine::Vector3 vector) const { return Engine::FromEuler(AreaRotation) * vector; }

    float ClampSize(float size) const { return glm::clamp(size, MinOrthographicSize, MaxOrthographicSize); }
    /// The camera rises as it zooms out.
    float HeightForSize(float size) const;

    /// Filled in by the provider.
    Engine::Vector3 AreaZeroPoint{0};
    CameraMovementRect BottomRect;
    CameraMovementRect TopRect;
    Engine::Quaternion StartRotation = Engine::NoRotation;
    Engine::Vector3 StartPosition{0};
    Engine::LayerMask LayerMask;
    bool OverrideLayerMask = false;
    /// Neither touches nor animated scrolls move the camera.
    bool IsFixedState = false;
    bool IsOrthographic = true;
    float StartOrthographicSize = 5;
    float MinOrthographicSize = 1;
    float MaxOrthographicSize = 10;
    float FieldOfView = 60;
    /// Euler angles of the frame in which the rectangles are given.
    Engine::Vector3 AreaRotation{0};

    NERILO_RECORD(CameraAreaSettings, BottomRect, TopRect, StartRotation, StartPosition, LayerMask, OverrideLayerMask,
                  IsFixedState, IsOrthographic, StartOrthographicSize, MinOrthographicSize, MaxOrthographicSize,
                  FieldOfView, AreaRotation)
};

} // namespace Game::FeaturesView
