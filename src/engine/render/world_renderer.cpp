/*
 * Draws the active cameras in rising depth into one multisampled target, then copies that to the
 * screen. The renderer is itself the context that passes draw through, so `_view` and the gathered
 * models must belong to the current camera before any pass runs. Passes from the active features
 * are sorted by event and split into those before and those after the opaque models.
 */
#include "engine/render/world_renderer.h"

#include "engine/base/log.h"
#include "engine/render/bounds.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"

namespace Engine {
namespace {

// Every OpenGL ES 3 driver offers this many.
constexpr int Samples = 4;

/// The interface is drawn by its canvases, after all cameras.
bool SeesWorld(const Camera* camera) {
    return (camera->CullingMask() & ~LayerMask{Layer::UI}) != LayerMask();
}

} // namespace

void WorldRenderer::Draw(RenderTarget& screen) {
    std::vector<Camera*> cameras = Camera::AllActive();
    std::ranges::stable_sort(cameras, {}, &Camera::Depth);

    // A background covers all that came before it.
    Color background{0, 0, 0, 1};
    // Searches from the back for the last camera with a background. `base()` points one past it,
    // hence the step back. If the second and fourth of five cameras have one, the first three are
    // dropped and the fourth and fifth remain.
    const auto covering = std::ranges::find_if(cameras.rbegin(), cameras.rend(),
                                               [](const Camera* camera) { return camera->Background().has_value(); });
    if (covering != cameras.rend()) {
        background = (*covering)->Background().value_or(background).WithAlpha(1);
        cameras.erase(cameras.begin(), std::prev(covering.base()));
    }
    // Done after the background is chosen, so a camera that sees only the interface still supplies
    // its colour.
    std::erase_if(cameras, std::not_fn(SeesWorld));
    if (cameras.empty()) {
        screen.ClearColor(background.ToVector());
        return;
    }

    _target.Describe({.Size = screen.Description().Size, .HasDepth = true, .Samples = Samples});
    for (const Camera* camera : cameras) {
        // Only the first camera left clears the colours; the others draw over what is there.
        Log::Guard([&] { DrawCamera(*camera, camera == cameras.front() ? std::optional(background) : std::nullopt); });
    }
    _target.CopyTo(screen);
}

void WorldRenderer::DrawCamera(const Camera& camera, std::optional<Color> background) {
    static const std::array forward{std::string(Material::ForwardPass)};

    _view = ViewUniforms(camera);
    const Frustum frustum(_view.ViewProjection);
    // Comes before the passes, since they may call `DrawRenderers`, which draws from what was
    // gathered.
    _models.Gather(frustum, camera.CullingMask());

    std::vector<RenderPass*> passes;
    for (RenderFeature* feature : RenderFeature::AllActive()) {
        feature->AddRenderPasses(passes);
    }
    // Stable, so passes with equal events keep the order in which the features added them. The
    // search below relies on the sorting: event 299 runs early, 300 late.
    std::ranges::stable_sort(passes, {}, &RenderPass::RenderPassEvent);
    const auto late =
        std::ranges::lower_bound(passes, RenderPassEvents::AfterRenderingOpaques, {}, &RenderPass::RenderPassEvent);

    RunPasses({passes.begin(), late});
    // Only now: a tiled renderer would write every cleared sample out, and read it back, round a change of target.
    if (background) {
        _target.ClearColor(background->ToVector());
    }
    // Cleared for each camera, so that depths left by an earlier one cannot hide what this one
    // draws.
    _target.ClearDepth();
    DrawRenderers({forward, RenderQueueRange::Opaque});
    RunPasses({late, passes.end()});
    DrawRenderers({forward, RenderQueueRange::Transparent});
    _particles.Draw(frustum, camera.CullingMask(), _view);
}

void WorldRenderer::RunPasses(std::span<RenderPass* const> passes) {
    for (RenderPass* pass : passes) {
        Log::Guard([&] { pass->Execute(*this); });
        // A pass may have activated a target of its own, and the next draws go to whichever was
        // activated last.
        _target.Activate();
    }
}

RenderTarget& WorldRenderer::GetTemporaryTarget(const std::string& name, const RenderTargetDescription& description) {
    // Creates the target on first use. Entries of a `std::map` stay in place, so references handed
    // out earlier survive new names.
    RenderTarget& target = _temporaryTargets[name];
    target.Describe(description);
    return target;
}

void WorldRenderer::DrawRenderers(const DrawFilter& filter) {
    _models.Draw(filter, _view);
}

void WorldRenderer::DrawMeshInstanced(const Model& model, const Material& material, std::span<const Matrix4> matrices) {
    if (matrices.size() > MaxInstancesPerCall) {
        throw ArgumentException("{} instances are too many for one call", matrices.size());
    }
    _models.DrawInstanced(model, material, matrices, _view);
}

} // namespace Engine
