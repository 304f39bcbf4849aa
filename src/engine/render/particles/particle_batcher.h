#pragma once

#include "engine/render/gpu/mesh_buffer.h"
#include "engine/render/particles/particle_emitter.h"
#include "engine/scene/layers.h"

namespace Engine {

class Frustum;
class ParticleSystem;
class Shader;
struct SpriteAtlas;
struct ViewUniforms;

/// Draws all the particles that a camera sees in one call, the farthest effect first.
class ParticleBatcher {
public:
    ParticleBatcher();
    ~ParticleBatcher();

    void Draw(const Frustum& frustum, LayerMask layers, const ViewUniforms& view);

private:
    /// As shaders/Particle.glsl reads it.
    struct Instance {
        Vector3 Center;
        Vector3 Right;
        Vector3 Up;
        Vector4 Uv;
        Vector4 Tint;
    };

    void Add(const ParticleSystem& system, const Frustum& frustum, const ViewUniforms& view);
    void Submit(const ViewUniforms& view);

    std::unique_ptr<Shader> _shader;
    MeshBuffer _quad;
    Asset<SpriteAtlas> _atlas;
    std::vector<ParticleQuad> _quads;
    std::vector<Instance> _instances;
};

} // namespace Engine
