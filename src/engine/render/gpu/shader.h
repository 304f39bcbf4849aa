#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/gpu/gl.h"

namespace Engine {

/// A GPU program from shaders/NAME.glsl. The file holds both stages, told apart by `#ifdef VERTEX`; it has no
/// `#version` line, and may `#include "Other.glsl"`. It is compiled at its first use.
class Shader {
public:
    /// Reads the file; each of `defines` is defined ahead of it.
    explicit Shader(std::string name, const std::vector<std::string>& defines = {});

    /// Makes this the program in force. The setters below act on it, and skip a uniform that it does not have.
    void Use();

    bool Has(std::string_view uniform) const { return _uniforms.contains(uniform); }
    /// For samplers, the value is the texture unit.
    void Set(std::string_view uniform, int value) const;
    void Set(std::string_view uniform, float value) const;
    void Set(std::string_view uniform, const glm::vec2& value) const;
    void Set(std::string_view uniform, const glm::vec3& value) const;
    void Set(std::string_view uniform, const glm::vec4& value) const;
    void Set(std::string_view uniform, const glm::mat4& value) const;

private:
    void Link();
    void AttachStage(unsigned stage, std::string_view define);
    void ListUniforms();
    int Location(std::string_view uniform) const;

    std::string _name;
    std::string _source;
    GlObject _program{GlObject::Kind::Program};
    std::map<std::string, int, std::less<>> _uniforms;
};

} // namespace Engine
