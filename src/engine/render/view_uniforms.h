#pragma once

#include "engine/base/math.h"

namespace Engine {

class Camera;
class Shader;

/// What the world's shaders are told about the camera that is drawing.
struct ViewUniforms {
    ViewUniforms() = default;
    explicit ViewUniforms(const Camera& camera);

    /// Hands these, and the shader globals, to the shader in force.
    void ApplyTo(const Shader& shader) const;

    Matrix4 ViewProjection;
    Vector3 Position;
    Quaternion Rotation;
};

} // namespace Engine
