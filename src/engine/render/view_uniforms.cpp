#include "engine/render/view_uniforms.h"

#include "engine/base/time.h"
#include "engine/render/camera.h"
#include "engine/render/gpu/shader.h"
#include "engine/render/gpu/shader_globals.h"
#include "engine/scene/transform.h"
#include "engine/system/window.h"

namespace Engine {
namespace {

// The shaders' clock wraps before a float grows coarse. Their motions repeat within this, so the wrap does not show.
constexpr double ClockPeriodSeconds = 1200;

} // namespace

ViewUniforms::ViewUniforms(const Camera& camera)
    : ViewProjection(camera.ViewProjection()),
      Position(camera.GetTransform().Position()),
      Rotation(camera.GetTransform().Rotation()) {}

void ViewUniforms::ApplyTo(const Shader& shader) const {
    shader.Set("u_viewProjection", ViewProjection);
    shader.Set("u_cameraPosition", Position);
    shader.Set("u_cameraForward", Rotation * Axis::Forward);
    shader.Set("u_pixelSize", 1.0f / Vector2(Window::Size()));
    shader.Set("u_time", static_cast<float>(std::fmod(Time::Elapsed(), ClockPeriodSeconds)));
    ShaderGlobals::ApplyTo(shader);
}

} // namespace Engine
