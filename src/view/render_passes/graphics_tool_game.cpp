/*
 * Copies a set of fog and grading values into global shader parameters, one for each field, with a
 * postfix that lets several sets stand side by side.
 */
#include "view/render_passes/graphics_tool_game.h"

#include "engine/render/gpu/shader_globals.h"
#include "engine/scene/component_registry.h"

namespace Game::FeaturesView {

NERILO_REGISTER_COMPONENT(GraphicsToolGame)

void GraphicsToolGame::ApplyShaderParamsSet(const ShaderParamsSet& set) {
    SetShaderParams(set.EnvironmentShaderParams, "");
}

void GraphicsToolGame::SetShaderParams(const ShaderParams& params, const std::string& postfix) {
    // A new float field needs a row here as well as its NERILO_RECORD entry, or the shaders never
    // see it.
    const std::pair<const char*, float> values[] = {
        {"_FogPower", params.FogPower},
        {"_HGradient", params.HGradient},
        {"_Height", params.Height},
        {"_FarDistance", params.FarDistance},
        {"_SaturationNear", params.SaturationNear},
        {"_BrightnessNear", params.BrightnessNear},
        {"_ContrastNear", params.ContrastNear},
        {"_SaturationFar", params.SaturationFar},
        {"_BrightnessFar", params.BrightnessFar},
        {"_ContrastFar", params.ContrastFar},
    };
    Engine::ShaderGlobals::SetColor("_HColor" + postfix, params.HColor);
    for (const auto& [name, value] : values) {
        // A postfix of "2" would turn _Height into _Height2.
        Engine::ShaderGlobals::SetFloat(name + postfix, value);
    }
}

} // namespace Game::FeaturesView
