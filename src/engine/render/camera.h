#pragma once

#include "engine/base/math.h"
#include "engine/scene/active_set.h"
#include "engine/scene/layers.h"

namespace Engine {

/// Shows the world along its object's +Z axis, over the whole screen. Cameras draw in rising order of depth.
///
/// Screen points are pixels from the bottom left, and viewport points run from 0 to 1; the z of either is the distance
/// in front of the camera.
class Camera : public ActiveSet<Camera> {
public:
    /// The first active camera tagged "MainCamera". Null if none.
    static Camera* Main();

    bool IsOrthographic() const { return _orthographic; }
    void SetOrthographic(bool orthographic) { _orthographic = orthographic; }
    /// Half the height of the view, in world units.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    /// Vertical, in degrees.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    LayerMask CullingMask() const { return _cullingMask; }
    void SetCullingMask(LayerMask mask) { _cullingMask = mask; }

    float Depth() const { return _depth; }
    /// Without one, the camera draws over what the cameras before it drew.
    const std::optional<Color>& Background() const { return _background; }
    void SetBackground(std::optional<Color> color) { _background = color; }

    Matrix4 ViewProjection() const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    /// From the near plane; the direction has length 1.
    Ray ViewportPointToRay(Vector2 viewport) const;
    Ray ScreenPointToRay(Vector2 screen) const;

private:
    /// Half the width and height of the view at a distance.
    Vector2 HalfSizeAt(float distance) const;

    bool _orthographic = false;
    float _orthographicSize = 5;
    float _fieldOfView = 60;
    float _nearClip = 0.3f;
    float _farClip = 1000;
    float _depth = 0;
    LayerMask _cullingMask = LayerMask::All();
    std::optional<Color> _background;

    NERILO_FIELDS(Camera, Component, _orthographic, _orthographicSize, _fieldOfView, _nearClip, _farClip, _depth,
                  _cullingMask, _background)
};

} // namespace Engine
