#pragma once

#include "engine/assets/assets.h"
#include "engine/render/bounds.h"
#include "engine/render/gpu/mesh_buffer.h"
#include "engine/render/models/animation_clip.h"

namespace Engine {

class Material;

struct ModelVertex {
    Vector3 Position{0};
    glm::i8vec4 Normal{0};
    glm::u8vec4 Color{255};
    Vector2 Uv{0};
    float Node = 0;
};

/// All of a model's triangles that share a material, whichever nodes they belong to: one draw call.
struct ModelPart {
    Asset<Material> Surface;
    /// Empty once the GPU has them (see `Model::Upload`).
    std::vector<ModelVertex> Vertices;
    std::vector<std::uint32_t> Indices;
    /// As many as `Indices` held when read, and still once they are let go.
    std::size_t IndexCount = 0;
    mutable MeshBuffer Buffer;
};

struct ModelNode {
    static constexpr int None = -1;

    std::string Name;
    /// Always before the node itself.
    int Parent = None;
    NodePose Rest;
};

/// A tree of named nodes with rigid meshes, and the clips that move them, from models/NAME.glb.
///
/// The vertices of a model with clips lie in their nodes' spaces. Those of a model without are already in place, so
/// that it draws with no pose at all.
class Model {
public:
    static std::shared_ptr<Model> Load(const std::string& name);

    /// Takes the vertices in their nodes' spaces.
    Model(std::string name, std::vector<ModelNode> nodes, std::deque<ModelPart> parts,
          std::vector<AnimationClip> clips);

    const std::string& Name() const { return _name; }
    const std::vector<ModelNode>& Nodes() const { return _nodes; }
    const std::deque<ModelPart>& Parts() const { return _parts; }
    const std::vector<AnimationClip>& Clips() const { return _clips; }
    /// Holds the model throughout all of its clips.
    const Bounds& GetBounds() const { return _bounds; }

    /// These two throw if there is none of that name.
    int NodeIndex(std::string_view name) const;
    const AnimationClip& Clip(std::string_view name) const;

    /// Puts a part's triangles on the GPU unless they are there already, and lets go of them in memory. A later
    /// context reads them from the file again.
    const ModelPart& Upload(std::size_t part) const;

    void GetRestPose(Pose& pose) const;
    /// Each node's matrix within the model.
    void ComputeMatrices(const Pose& pose, std::vector<Matrix4>& matrices) const;

private:
    void MeasureBounds();
    void PlaceVerticesAtRest();

    std::string _name;
    std::vector<ModelNode> _nodes;
    /// Changes only as its vertices go to the GPU.
    mutable std::deque<ModelPart> _parts;
    std::vector<AnimationClip> _clips;
    Bounds _bounds;
};

} // namespace Engine
