#pragma once

#include "engine/assets/assets.h"
#include "engine/render/render_pass.h"

namespace Game::FeaturesView {

/// One unit's shadow. The unit keeps it up to date.
struct BlobShadowData {
    Engine::Vector3 WorldPos{0};
    float Size = 0;
    bool Displaying = false;
};

/// The shadows of one draw call, and the matrices worked out for them.
struct BlobShadowBatch {
    std::vector<std::shared_ptr<const BlobShadowData>> InputData;
    std::vector<Engine::Matrix4> OutputData;
};

/// Draws a flat mesh under each unit of the published batches, and then the models whose material asks for this pass.
class UnitsBlobShadowRenderPass final : public Engine::RenderPass {
public:
    static constexpr std::string_view ShaderTag = "UnitsBlobShadowRenderPass";

    UnitsBlobShadowRenderPass(Engine::Asset<Engine::Model> mesh, Engine::Asset<Engine::Material> material)
        : _mesh(std::move(mesh)), _material(std::move(material)) {}

    void Execute(Engine::RenderContext& context) override;

    /// Empty until a `BattleRenderFeaturesManager` publishes its batches, and again once it has gone.
    static inline std::weak_ptr<const std::vector<BlobShadowBatch>> MatricesBatches;

private:
    Engine::Asset<Engine::Model> _mesh;
    Engine::Asset<Engine::Material> _material;
};

/// Adds the blob shadow pass to every camera.
class UnitsBlobShadowRenderFeature final : public Engine::RenderFeature {
public:
    void Create() override;
    void AddRenderPasses(std::vector<Engine::RenderPass*>& queue) override;

private:
    Engine::Asset<Engine::Material> _material;
    Engine::Asset<Engine::Model> _mesh;
    std::unique_ptr<UnitsBlobShadowRenderPass> _unitsBlobShadowRenderPass;

    NERILO_FIELDS(UnitsBlobShadowRenderFeature, Engine::Component, _material, _mesh)
};

/// Turns the units' shadows into batches of matrices for the blob shadow pass.
class BattleRenderFeaturesManager final : public Engine::Component {
public:
    /// Splits the shadows into batches, from the last backwards, and publishes them.
    void Init(const std::vector<std::shared_ptr<const BlobShadowData>>& allShadows);
    /// Brings the matrices up to date with the shadows.
    void Render();
    void Uninit();

private:
    std::shared_ptr<std::vector<BlobShadowBatch>> _blobShadowBatches;
    Engine::Quaternion _shadowRotation = Engine::FromEuler({90, 0, 0});

    NERILO_FIELDS(BattleRenderFeaturesManager, Engine::Component)
};

} // namespace Game::FeaturesView
