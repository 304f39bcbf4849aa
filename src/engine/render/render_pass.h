#pragma once

#include "engine/base/math.h"
#include "engine/render/gpu/render_target.h"
#include "engine/scene/active_set.h"
#include "engine/scene/layers.h"

#include <span>

namespace Engine {

class Material;
class Model;

/// When a pass runs within a camera's drawing; passes run in rising order.
namespace RenderPassEvents {
inline constexpr int BeforeRenderingOpaques = 250;
inline constexpr int AfterRenderingOpaques = 300;
} // namespace RenderPassEvents

enum class RenderQueueRange { All, Opaque, Transparent };

/// Picks among the models that a camera sees, by their objects' layers and their materials.
struct DrawFilter {
    bool Admits(Layer layer, const Material& material) const;

    /// The `pass` names of the materials to draw.
    std::span<const std::string> ShaderTags;
    RenderQueueRange Queues = RenderQueueRange::All;
    LayerMask Layers = LayerMask::All();
};

/// What a pass can do while a camera draws. Everything takes effect at once.
class RenderContext {
public:
    static constexpr std::size_t MaxInstancesPerCall = 1023;

    virtual ~RenderContext() = default;

    virtual RenderTarget& CameraTarget() = 0;
    /// The target of that name, shaped as described. It lasts as long as the engine, and its picture until it is
    /// described differently.
    virtual RenderTarget& GetTemporaryTarget(const std::string& name, const RenderTargetDescription& description) = 0;

    /// These two draw into the target that was activated last.
    virtual void DrawRenderers(const DrawFilter& filter) = 0;
    /// The model's first part, at each of up to `MaxInstancesPerCall` matrices.
    virtual void DrawMeshInstanced(const Model& model, const Material& material, std::span<const Matrix4> matrices) = 0;
};

/// A step of the game's own in a camera's drawing.
class RenderPass {
public:
    virtual ~RenderPass() = default;
    virtual void Execute(RenderContext& context) = 0;

    int RenderPassEvent = RenderPassEvents::AfterRenderingOpaques;
};

/// Adds passes to the drawing of every camera for as long as it is active.
class RenderFeature : public ActiveSet<RenderFeature> {
public:
    /// Builds the passes. The engine calls it once.
    virtual void Create() = 0;
    virtual void AddRenderPasses(std::vector<RenderPass*>& queue) = 0;

private:
    void OnCreated() override { Create(); }
};

} // namespace Engine
