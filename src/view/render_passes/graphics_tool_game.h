#pragma once

#include "engine/assets/assets.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Engine {
class Material;
}

namespace Game::FeaturesView {

/// Sets the environment's shader globals when its scene starts. shaders/Environment.glsl reads them.
class GraphicsToolGame final : public Engine::Component {
public:
    /// The height fog, and the grading from the camera out to the far distance.
    struct ShaderParams {
        float FogPower = 0;
        Engine::Color HColor;
        float HGradient = 0;
        float Height = 0;
        float FarDistance = 0;
        float SaturationNear = 1;
        float SaturationFar = 1;
        float BrightnessNear = 1;
        float BrightnessFar = 1;
        float ContrastNear = 1;
        float ContrastFar = 1;

        NERILO_RECORD(ShaderParams, FogPower, HColor, HGradient, Height, FarDistance, SaturationNear, SaturationFar,
                      BrightnessNear, BrightnessFar, ContrastNear, ContrastFar)
    };

    struct ShaderParamsSet {
        ShaderParams EnvironmentShaderParams;

        NERILO_RECORD(ShaderParamsSet, EnvironmentShaderParams)
    };

    void ApplySettings() const { ApplyShaderParamsSet(_settings); }
    static void ApplyShaderParamsSet(const ShaderParamsSet& set);
    /// Each global's name is followed by the postfix.
    static void SetShaderParams(const ShaderParams& params, const std::string& postfix);

    /// Nothing to do in either: the materials read the globals, and hold no copies that would need refreshing.
    void ApplyAll() {}
    void SetBuildingsMaterials(const std::vector<Engine::Asset<Engine::Material>>& /*materials*/) {}

    /// The one created last.
    static inline Engine::Handle<GraphicsToolGame> Instance;

private:
    void OnCreated() override { Instance = this; }
    void OnStarted() override { ApplySettings(); }

    ShaderParamsSet _settings;

    NERILO_FIELDS(GraphicsToolGame, Engine::Component, _settings)
};

} // namespace Game::FeaturesView
