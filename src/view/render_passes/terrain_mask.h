#pragma once

#include "engine/assets/assets.h"
#include "engine/render/render_pass.h"

namespace Game::FeaturesView {

/// The assets of the terrain mask, from settings/NAME.json.
class TerrainMaskResources {
public:
    static constexpr std::string_view EffectName = "TerrainMask";
    static constexpr std::string_view MaskTexName = "_MaskTex";

    static std::shared_ptr<TerrainMaskResources> Load(const std::string& name);

    const Engine::Asset<Engine::Material>& TerrainMaterial() const { return _terrainMaterial; }
    const Engine::Asset<Engine::Model>& TerrainMesh() const { return _terrainMesh; }

    static inline Engine::Matrix4 TerrainMatrix{1};

private:
    Engine::Asset<Engine::Material> _terrainMaterial;
    Engine::Asset<Engine::Model> _terrainMesh;

    BOOST_DESCRIBE_CLASS(TerrainMaskResources, (), (), (), (_terrainMaterial, _terrainMesh))
};

/// What is drawn into the mask.
struct TerrainMaskSettings {
    Engine::LayerMask LayerMask;
    /// The passes of the materials to draw.
    std::vector<std::string> ShaderTags;

    NERILO_RECORD(TerrainMaskSettings, LayerMask, ShaderTags)
};

/// Draws the chosen objects into a screen-sized mask and publishes it to all shaders as "_MaskTex". The water finds
/// the coast in it.
class TerrainRenderPass final : public Engine::RenderPass {
public:
    explicit TerrainRenderPass(TerrainMaskSettings settings) : _settings(std::move(settings)) {}

    void Execute(Engine::RenderContext& context) override;

private:
    TerrainMaskSettings _settings;
};

/// Adds the terrain mask pass to every camera, provided that it has its resources.
class TerrainRendererFeature final : public Engine::RenderFeature {
public:
    void Create() override;
    void AddRenderPasses(std::vector<Engine::RenderPass*>& queue) override;

    const std::string& FeatureName() const { return _featureName; }

    Engine::Asset<TerrainMaskResources> Resources;
    TerrainMaskSettings Settings;
    int RenderPassEvent = Engine::RenderPassEvents::BeforeRenderingOpaques;

private:
    std::unique_ptr<TerrainRenderPass> _terrainPass;
    std::string _featureName;

    NERILO_FIELDS(TerrainRendererFeature, Engine::Component, Resources, Settings, RenderPassEvent)
};

} // namespace Game::FeaturesView
