/*
 * Holds named floats, colours and render targets in one shared state, and copies them into a
 * shader on request. The setters only store; nothing reaches GL until `ApplyTo`, which needs its
 * shader in force.
 */
#include "engine/render/gpu/shader_globals.h"

#include "engine/render/gpu/render_target.h"
#include "engine/render/gpu/shader.h"

namespace Engine::ShaderGlobals {
namespace {

struct Values {
    std::map<std::string, float> Floats;
    std::map<std::string, Color> Colors;
    // Not owned: each target has to outlive its entry or the next `Reset`.
    std::map<std::string, RenderTarget*> Textures;
} State;

template <typename T>
std::optional<T> Find(const std::map<std::string, T>& values, const std::string& name) {
    const auto found = values.find(name);
    return found != values.end() ? std::optional(found->second) : std::nullopt;
}

} // namespace

void SetFloat(const std::string& name, float value) {
    State.Floats[name] = value;
}

void SetColor(const std::string& name, Color color) {
    State.Colors[name] = color;
}

void SetTexture(const std::string& name, RenderTarget& target) {
    State.Textures[name] = &target;
}

std::optional<float> FindFloat(const std::string& name) {
    return Find(State.Floats, name);
}

std::optional<Color> FindColor(const std::string& name) {
    return Find(State.Colors, name);
}

RenderTarget* FindTexture(const std::string& name) {
    // The setter takes a reference, so a stored pointer is not null and null can only mean a
    // missing name.
    return Find(State.Textures, name).value_or(nullptr);
}

void ApplyTo(const Shader& shader) {
    for (const auto& [name, value] : State.Floats) {
        shader.Set(name, value);
    }
    for (const auto& [name, color] : State.Colors) {
        shader.Set(name, color.ToVector());
    }
    int unit = TextureUnit::FirstGlobal;
    for (const auto& [name, target] : State.Textures) {
        // Only textures that the shader has take up a unit. With A, B and C set and a shader that
        // has A and C, C gets `FirstGlobal` + 1, so a name's unit can differ between shaders.
        if (shader.Has(name)) {
            target->BindAsTexture(unit);
            shader.Set(name, unit++);
        }
    }
}

void Reset() {
    State = {};
}

} // namespace Engine::ShaderGlobals
