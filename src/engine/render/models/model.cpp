/*
 * Owns a model's nodes, parts and clips, and prepares its vertices for drawing. The constructor
 * measures bounds over the rest pose and sampled clip poses, then bakes the rest pose into the
 * vertices if there are no clips. Upload later moves a part's triangles to the GPU, and loads the
 * whole model again when a new context needs triangles that memory no longer holds.
 */
#include "engine/render/models/model.h"

#include "engine/render/models/gltf_reader.h"

namespace Engine {
namespace {

// The last attribute reads three floats starting at Uv, so Node, which follows it in ModelVertex,
// arrives as the third. Moving either field breaks this.
constexpr std::array<VertexAttribute, 4> VertexLayout{{
    {0, 3, offsetof(ModelVertex, Position)},
    {1, 3, offsetof(ModelVertex, Normal), VertexAttribute::Type::NormalizedByte},
    {2, 4, offsetof(ModelVertex, Color), VertexAttribute::Type::NormalizedUnsignedByte},
    {3, 3, offsetof(ModelVertex, Uv)},
}};

// A part that never had indices has 0 on both sides, so it does not cause another read.
bool IsLetGo(const ModelPart& part) {
    return part.Indices.size() != part.IndexCount;
}

} // namespace

std::shared_ptr<Model> Model::Load(const std::string& name) {
    return ReadGltf(name, Assets::ReadFile("models", name + ".glb"));
}

Model::Model(std::string name, std::vector<ModelNode> nodes, std::deque<ModelPart> parts,
             std::vector<AnimationClip> clips)
    : _name(std::move(name)), _nodes(std::move(nodes)), _parts(std::move(parts)), _clips(std::move(clips)) {
    // Must come before the vertices are placed: it applies the node matrices itself, and would
    // otherwise apply them twice.
    MeasureBounds();
    if (_clips.empty()) {
        PlaceVerticesAtRest();
    }
    for (ModelPart& part : _parts) {
        part.IndexCount = part.Indices.size();
    }
}

int Model::NodeIndex(std::string_view name) const {
    const auto found = std::ranges::find(_nodes, name, &ModelNode::Name);
    if (found == _nodes.end()) {
        throw ContentException("models/{}.glb has no node \"{}\"", _name, name);
    }
    return static_cast<int>(found - _nodes.begin());
}

const AnimationClip& Model::Clip(std::string_view name) const {
    const auto found = std::ranges::find(_clips, name, &AnimationClip::Name);
    if (found == _clips.end()) {
        throw ContentException("models/{}.glb has no clip \"{}\"", _name, name);
    }
    return *found;
}

const ModelPart& Model::Upload(std::size_t index) const {
    ModelPart& part = _parts.at(index);
    if (part.Buffer.IsFilled()) {
        return part;
    }
    if (IsLetGo(part)) {
        // They went to an earlier context and were let go, with those of the other parts drawn there: one read for all.
        const auto model = Load(_name);
        // The fresh model went through the same constructor, so its vertices are already placed if
        // there are no clips.
        for (std::size_t other = 0; other < _parts.size(); ++other) {
            if (IsLetGo(_parts[other])) {
                _parts[other].Vertices = std::move(model->_parts.at(other).Vertices);
                _parts[other].Indices = std::move(model->_parts.at(other).Indices);
            }
        }
    }
    part.Buffer.SetVertices(part.Vertices, VertexLayout);
    part.Buffer.SetIndices(part.Indices);
    // The driver keeps its own copy: a town's meshes would otherwise be in memory twice. (Assigning {} would keep the
    // capacity.)
    part.Vertices = std::vector<ModelVertex>();
    part.Indices = std::vector<std::uint32_t>();
    return part;
}

void Model::GetRestPose(Pose& pose) const {
    pose.resize(_nodes.size());
    std::ranges::transform(_nodes, pose.begin(), &ModelNode::Rest);
}

// The pose needs an entry for each node. As parents come first, a parent's matrix is already
// complete when its child multiplies by it.
void Model::ComputeMatrices(const Pose& pose, std::vector<Matrix4>& matrices) const {
    matrices.resize(_nodes.size());
    for (std::size_t node = 0; node < _nodes.size(); ++node) {
        const Matrix4 local = ComposeMatrix(pose[node].Position, pose[node].Rotation, pose[node].Scale);
        const int parent = _nodes[node].Parent;
        matrices[node] = parent != ModelNode::None ? matrices[parent] * local : local;
    }
}

void Model::MeasureBounds() {
    // One box per node is enough, since its vertices move rigidly together; each pose then
    // transforms boxes instead of vertices.
    std::vector<Bounds> nodeBounds(_nodes.size());
    for (const ModelPart& part : _parts) {
        for (const ModelVertex& vertex : part.Vertices) {
            nodeBounds[static_cast<std::size_t>(vertex.Node)].Add(vertex.Position);
        }
    }
    Pose pose;
    std::vector<Matrix4> matrices;
    const auto addPose = [&] {
        ComputeMatrices(pose, matrices);
        for (std::size_t node = 0; node < _nodes.size(); ++node) {
            _bounds.Add(nodeBounds[node], matrices[node]);
        }
    };
    GetRestPose(pose);
    addPose();

    constexpr int Samples = 12;
    for (const AnimationClip& clip : _clips) {
        // Starts from rest again, so that nothing carries over from the clip before.
        GetRestPose(pose);
        // Both ends count, which makes 13 poses: a clip of length 2.4 is sampled at 0, 0.2 and so
        // on up to 2.4.
        for (int sample = 0; sample <= Samples; ++sample) {
            clip.Sample(clip.Length * static_cast<float>(sample) / Samples, pose);
            addPose();
        }
    }
}

void Model::PlaceVerticesAtRest() {
    Pose rest;
    std::vector<Matrix4> matrices;
    GetRestPose(rest);
    ComputeMatrices(rest, matrices);
    for (ModelPart& part : _parts) {
        for (ModelVertex& vertex : part.Vertices) {
            const Matrix4& matrix = matrices[static_cast<std::size_t>(vertex.Node)];
            vertex.Position = matrix * Vector4(vertex.Position, 1);
            // The 3x3 part leaves out translation. Normalizing removes the byte scale as well, so
            // an unturned (0, 127, 0) becomes (0, 1, 0) and is stored as (0, 127, 0) again.
            vertex.Normal = {Normalized(glm::mat3(matrix) * Vector3(vertex.Normal)) * 127.0f, 0};
        }
    }
}

} // namespace Engine
