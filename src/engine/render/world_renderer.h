#pragma once

#include "engine/render/models/model_batcher.h"
#include "engine/render/particles/particle_batcher.h"
#include "engine/render/view_uniforms.h"

namespace Engine {

/// Draws what the cameras see, anti-aliased: early passes, opaque models, late passes, blended models, particles.
class WorldRenderer final : private RenderContext {
public:
    /// Fills the whole of `screen`.
    void Draw(RenderTarget& screen);

private:
    void DrawCamera(const Camera& camera, std::optional<Color> background);
    void RunPasses(std::span<RenderPass* const> passes);

    RenderTarget& CameraTarget() override { return _target; }
    RenderTarget& GetTemporaryTarget(const std::string& name, const RenderTargetDescription& description) override;
    void DrawRenderers(const DrawFilter& filter) override;
    void DrawMeshInstanced(const Model& model, const Material& material, std::span<const Matrix4> matrices) override;

    RenderTarget _target;
    std::map<std::string, RenderTarget> _temporaryTargets;
    ModelBatcher _models;
    ParticleBatcher _particles;
    ViewUniforms _view;
};

} // namespace Engine
