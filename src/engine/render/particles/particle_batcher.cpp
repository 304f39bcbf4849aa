/*
 * Draws the particles of all active systems outside the UI layer with a single instanced call.
 * Draw sorts the systems from back to front, Add turns each one's quads into world-space instances
 * and culls them, and Submit sends what is left. The order holds between systems; within one,
 * quads stay as CollectQuads gave them.
 */
#include "engine/render/particles/particle_batcher.h"

#include "engine/render/bounds.h"
#include "engine/render/gpu/shader.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/view_uniforms.h"
#include "engine/scene/object.h"
#include "engine/ui/sprite.h"

namespace Engine {

ParticleBatcher::ParticleBatcher() : _shader(std::make_unique<Shader>("Particle")) {}

// Destroying the unique_ptr needs the complete Shader type, which is known here.
ParticleBatcher::~ParticleBatcher() = default;

void ParticleBatcher::Draw(const Frustum& frustum, LayerMask layers, const ViewUniforms& view) {
    const LayerMask worldLayers = layers & ~LayerMask{Layer::UI};
    std::vector<ParticleSystem*> systems = ParticleSystem::AllActive();
    std::erase_if(systems, [&](const auto* system) { return !worldLayers.Contains(system->GetObject().GetLayer()); });
    const Vector3 forward = view.Rotation * Axis::Forward;
    // Depth along the view direction, greatest first: looking along +Z, a system at z = 10 comes
    // before one at z = 3. The camera's own position would shift all depths equally, so it is left
    // out.
    std::ranges::stable_sort(systems, std::greater(),
                             [&](const auto* system) { return glm::dot(system->GetTransform().Position(), forward); });

    _instances.clear();
    for (const ParticleSystem* system : systems) {
        Add(*system, frustum, view);
    }
    if (!_instances.empty()) {
        Submit(view);
    }
}

void ParticleBatcher::Add(const ParticleSystem& system, const Frustum& frustum, const ViewUniforms& view) {
    const Matrix4& toWorld = system.GetTransform().LocalToWorld();
    const glm::mat2x3 facingCamera(view.Rotation * Axis::Right, view.Rotation * Axis::Up);
    const glm::mat2x3 onGround(Axis::Right, Axis::Forward);
    const Vector3 towardsCamera = view.Rotation * -Axis::Forward;

    _quads.clear();
    system.CollectQuads(_quads);
    for (const ParticleQuad& quad : _quads) {
        // Only the length of the X axis is used as scale, and the system's rotation does not turn
        // the quads. Those in world space keep their size.
        const glm::mat2x3 plane =
            (quad.Flat ? onGround : facingCamera) * (quad.InWorldSpace ? 1.0f : glm::length(toWorld[0]));
        const Vector3 center = quad.InWorldSpace ? quad.Center : Vector3(toWorld * Vector4(quad.Center, 1));
        const Instance instance{.Center = center + towardsCamera * quad.Nearer,
                                .Right = plane * quad.Right,
                                .Up = plane * quad.Up,
                                .Uv = {quad.Picture->Uv.Min, quad.Picture->Uv.Max()},
                                .Tint = quad.Tint.ToVector()};
        // The radius reaches a corner: with perpendicular Right and Up of lengths 3 and 4 it is 5.
        if (frustum.Touches(instance.Center, glm::length(instance.Right + instance.Up))) {
            _instances.push_back(instance);
            // Submit binds one atlas for the whole call, the one of the last quad kept, so all
            // pictures must share it.
            _atlas = quad.Picture->Atlas;
        }
    }
}

void ParticleBatcher::Submit(const ViewUniforms& view) {
    static constexpr std::array<VertexAttribute, 1> CornerLayout{{{0, 2, 0}}};
    static constexpr std::array<VertexAttribute, 5> InstanceLayout{{
        {1, 3, offsetof(Instance, Center)},
        {2, 3, offsetof(Instance, Right)},
        {3, 3, offsetof(Instance, Up)},
        {4, 4, offsetof(Instance, Uv)},
        {5, 4, offsetof(Instance, Tint)},
    }};
    static constexpr std::array<Vector2, 4> Corners{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};
    static constexpr std::array<std::uint32_t, 6> Indices{0, 1, 2, 0, 2, 3};

    _shader->Use();
    view.ApplyTo(*_shader);
    _atlas->Pixels->Bind(TextureUnit::Main);
    _shader->Set("_MainTex", TextureUnit::Main);
    RenderState{.DepthTest = true}.Apply();
    // The corners are the same for each particle and are uploaded only while the buffer is empty;
    // the instances are replaced each time.
    if (!_quad.IsFilled()) {
        _quad.SetVertices(Corners, CornerLayout);
        _quad.SetIndices(Indices);
    }
    _quad.SetInstances(_instances, InstanceLayout);
    _quad.Draw(0, Indices.size(), _instances.size());
}

} // namespace Engine
