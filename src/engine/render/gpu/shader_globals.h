#pragma once

#include "engine/base/math.h"

#include <optional>
#include <string>

namespace Engine {

class RenderTarget;
class Shader;

/// Values that every shader of the world can read by name. Each stays until it is set again.
namespace ShaderGlobals {

void SetFloat(const std::string& name, float value);
void SetColor(const std::string& name, Color color);
/// The target must be one of `RenderContext::GetTemporaryTarget`.
void SetTexture(const std::string& name, RenderTarget& target);

std::optional<float> FindFloat(const std::string& name);
std::optional<Color> FindColor(const std::string& name);
/// Null if it was never set.
RenderTarget* FindTexture(const std::string& name);

/// Hands them to the shader in force.
void ApplyTo(const Shader& shader);
void Reset();

} // namespace ShaderGlobals
} // namespace Engine
