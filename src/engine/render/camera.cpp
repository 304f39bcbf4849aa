/*
 * Converts between world, viewport and screen points and builds the matrix for drawing. HalfSizeAt
 * is the shared base: it gives the extent of the view at a depth for both projections, so the
 * conversions agree with the matrix. The object's scale plays no part, just its position and
 * rotation.
 */
#include "engine/render/camera.h"

#include "engine/scene/component_registry.h"
#include "engine/system/window.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

NERILO_REGISTER_COMPONENT(Camera)

Camera* Camera::Main() {
    const auto found = std::ranges::find_if(
        AllActive(), [](const Camera* camera) { return camera->GetObject().Tag() == "MainCamera"; });
    return found != AllActive().end() ? *found : nullptr;
}

Vector2 Camera::HalfSizeAt(float distance) const {
    const Vector2 screen = Window::Size();
    // A 60 degree view at distance 10 is 10 * tan(30°), about 5.77, to either side of the middle.
    // The orthographic size is the same at any distance.
    const float height = _orthographic ? _orthographicSize : distance * std::tan(glm::radians(_fieldOfView) / 2);
    return {height * screen.x / screen.y, height};
}

Matrix4 Camera::ViewProjection() const {
    const Vector2 half = HalfSizeAt(_nearClip);
    const Matrix4 projection = _orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, _nearClip, _farClip)
                                             : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, _nearClip, _farClip);
    const Transform& transform = GetTransform();
    // The view matrix is the inverse of the camera's placement: move by the negated position
    // first, then turn by the conjugate rotation.
    return glm::translate(projection * glm::mat4_cast(glm::conjugate(transform.Rotation())), -transform.Position());
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 local = glm::conjugate(GetTransform().Rotation()) * (world - GetTransform().Position());
    const Vector2 half = HalfSizeAt(local.z);
    // In perspective the view shrinks to nothing at the camera's own plane, so the middle is
    // returned there instead of dividing by zero. Behind the camera x and y come out mirrored;
    // callers must check that z is positive.
    return {half.y != 0 ? Vector2(local) / half * 0.5f + 0.5f : Vector2(0.5f), local.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    // The 1 leaves the depth unscaled.
    return WorldToViewportPoint(world) * Vector3(Window::Size(), 1);
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const Vector3 local((Vector2(viewport) * 2.0f - 1.0f) * HalfSizeAt(viewport.z), viewport.z);
    return GetTransform().Position() + GetTransform().Rotation() * local;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(screen / Vector3(Window::Size(), 1));
}

Ray Camera::ViewportPointToRay(Vector2 viewport) const {
    // The sideways offset per unit of depth. Orthographic rays are parallel, so they have none and
    // differ just in origin.
    const Vector2 slope = _orthographic ? Vector2(0) : (viewport * 2.0f - 1.0f) * HalfSizeAt(1);
    return {ViewportToWorldPoint({viewport, _nearClip}), GetTransform().Rotation() * glm::normalize(Vector3(slope, 1))};
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    return ViewportPointToRay(screen / Vector2(Window::Size()));
}

} // namespace Engine
