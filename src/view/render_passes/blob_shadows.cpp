/*
 * Turns the units' shadow records into instanced draws. The manager's Init groups the records and
 * publishes the batches through a static weak pointer, Render refills the matrices in place, and
 * the pass reads them in Execute. Render has to run after Init and before the draw, or the pass
 * shows stale places.
 */
#include "view/render_passes/blob_shadows.h"

#include "engine/render/material.h"
#include "engine/render/models/model.h"
#include "engine/scene/component_registry.h"

using namespace Engine;

namespace Game::FeaturesView {

NERILO_REGISTER_COMPONENT(UnitsBlobShadowRenderFeature)
NERILO_REGISTER_COMPONENT(BattleRenderFeaturesManager)

void UnitsBlobShadowRenderPass::Execute(RenderContext& context) {
    // The lock keeps the batches alive for the whole draw, even if the manager lets go of them
    // meanwhile.
    const auto batches = MatricesBatches.lock();
    if (!_mesh || !_material || !batches) {
        return;
    }
    for (const BlobShadowBatch& batch : *batches) {
        context.DrawMeshInstanced(*_mesh, *_material, batch.OutputData);
    }
    const std::array tags{std::string(ShaderTag)};
    context.DrawRenderers({.ShaderTags = tags, .Queues = RenderQueueRange::Transparent});
}

void UnitsBlobShadowRenderFeature::Create() {
    _unitsBlobShadowRenderPass = std::make_unique<UnitsBlobShadowRenderPass>(_mesh, _material);
}

void UnitsBlobShadowRenderFeature::AddRenderPasses(std::vector<RenderPass*>& queue) {
    queue.push_back(_unitsBlobShadowRenderPass.get());
}

void BattleRenderFeaturesManager::Init(const std::vector<std::shared_ptr<const BlobShadowData>>& allShadows) {
    _blobShadowBatches = std::make_shared<std::vector<BlobShadowBatch>>();
    for (auto next = allShadows.rbegin(); next != allShadows.rend();) {
        // With a limit of 100, 250 shadows would make batches of 100, 100 and 50; no shadows make
        // no batch.
        const auto count = std::min<std::ptrdiff_t>(RenderContext::MaxInstancesPerCall, allShadows.rend() - next);
        // The output gets its full size here, so Render can write through begin() without growing
        // it.
        _blobShadowBatches->push_back({{next, next + count}, std::vector(count, Matrix4(0))});
        next += count;
    }
    UnitsBlobShadowRenderPass::MatricesBatches = _blobShadowBatches;
}

void BattleRenderFeaturesManager::Render() {
    if (!_blobShadowBatches) {
        return;
    }
    for (BlobShadowBatch& batch : *_blobShadowBatches) {
        std::ranges::transform(batch.InputData, batch.OutputData.begin(), [this](const auto& shadow) {
            // A hidden shadow keeps its slot but shrinks to nothing; a shown one of size 2 is
            // scaled to 1.5 by 0.4.
            const Vector3 scale = shadow->Displaying ? Vector3(0.75f * shadow->Size, shadow->Size / 5, 1) : Vector3(0);
            return ComposeMatrix(shadow->WorldPos, _shadowRotation, scale);
        });
    }
}

void BattleRenderFeaturesManager::Uninit() {
    UnitsBlobShadowRenderPass::MatricesBatches.reset();
    _blobShadowBatches.reset();
}

} // namespace Game::FeaturesView
