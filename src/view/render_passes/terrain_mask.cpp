/*
 * Renders the chosen layers into a temporary texture as large as the camera's target and hands it
 * to the shaders as a global; Create builds the pass that AddRenderPasses queues by raw pointer,
 * so it has to run first.
 */
#include "view/render_passes/terrain_mask.h"

#include "engine/render/gpu/shader_globals.h"
#include "engine/render/material.h"
#include "engine/render/models/model.h"
#include "engine/scene/component_registry.h"

using namespace Engine;

namespace Game::FeaturesView {

NERILO_REGISTER_COMPONENT(TerrainRendererFeature)

std::shared_ptr<TerrainMaskResources> TerrainMaskResources::Load(const std::string& name) {
    return std::make_shared<TerrainMaskResources>(
        FieldReader().As<TerrainMaskResources>(Assets::ReadData("settings", name)));
}

void TerrainRenderPass::Execute(RenderContext& context) {
    // A default mask skips the pass altogether: no texture is made, and the global stays as it
    // was.
    if (_settings.LayerMask == LayerMask()) {
        return;
    }
    const std::string name(TerrainMaskResources::MaskTexName);
    RenderTarget& mask = context.GetTemporaryTarget(
        name, {.Size = context.CameraTarget().Description().Size, .Format = ColorFormat::Rgb565});
    mask.ClearColor(Vector4(0));
    context.DrawRenderers({.ShaderTags = _settings.ShaderTags, .Layers = _settings.LayerMask});
    // Goes back to the camera's target, so that later passes do not draw into the mask.
    context.CameraTarget().Activate();
    ShaderGlobals::SetTexture(name, mask);
}

void TerrainRendererFeature::Create() {
    _featureName = TerrainMaskResources::EffectName;
    // The pass gets its own copy, so later changes to Settings need another Create to take effect.
    _terrainPass = std::make_unique<TerrainRenderPass>(Settings);
    _terrainPass->RenderPassEvent = RenderPassEvent;
}

void TerrainRendererFeature::AddRenderPasses(std::vector<RenderPass*>& queue) {
    if (Resources) {
        queue.push_back(_terrainPass.get());
    }
}

} // namespace Game::FeaturesView
