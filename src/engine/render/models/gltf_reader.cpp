/*
 * Turns a binary glTF file into a `Model`, changing handedness on the way. tinygltf parses the
 * bytes; `Reader` then walks the scene's tree, adding nodes and gathering their triangles into one
 * part for each material, and afterwards reads the animations, which need the finished node
 * numbering. Every buffer access goes through `ReadAccessor`, which checks bounds and widens each
 * element to four floats. Any failure becomes a `ContentException` that names the model.
 */
#include "engine/render/models/gltf_reader.h"

#include "engine/render/bitmap.h"
#include "engine/render/material.h"
#include "engine/render/models/model.h"

#include <glm/gtc/color_space.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/gtx/matrix_decompose.hpp>
#include <tiny_gltf.h>

#include <cstring>

namespace Engine {
namespace {

// glTF is right-handed; negating X makes it ours, and leaves the faces' winding on the screen as it was.
constexpr Vector4 MirrorPoint{-1, 1, 1, 1};
// Mirroring X keeps a rotation's x and w and negates y and z. A quarter turn about Y, (0, 0.707,
// 0, 0.707), carries Z to X in the file; here it must carry Z to -X, which is (0, -0.707, 0,
// 0.707).
constexpr Vector4 MirrorRotation{1, -1, -1, 1};

// Indexes in the file are not to be relied on, so lookups by number go through here. tinygltf
// gives -1 for a reference that is absent, which is refused like one past the end. The result
// refers into `items`.
template <typename T>
const T& At(const std::vector<T>& items, int index, std::string_view what) {
    if (index < 0 || index >= std::ssize(items)) {
        throw ContentException("there is no {} {}", what, index);
    }
    return items[index];
}

template <typename T>
double ReadNumber(const unsigned char* bytes, bool normalized) {
    T value{};
    // Copied because a component's bytes need not be aligned for `T`.
    std::memcpy(&value, bytes, sizeof(T));
    // A normalized unsigned byte of 255 gives 1, and 51 gives 0.2.
    return normalized ? static_cast<double>(value) / std::numeric_limits<T>::max() : value;
}

double ReadComponent(const unsigned char* bytes, const tinygltf::Accessor& accessor) {
    switch (accessor.componentType) {
    case TINYGLTF_COMPONENT_TYPE_BYTE:
        return ReadNumber<std::int8_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
        return ReadNumber<std::uint8_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_SHORT:
        return ReadNumber<std::int16_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
        return ReadNumber<std::uint16_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
        // The normalized flag is for the 8 and 16 bit types, so the last two ignore it.
        return ReadNumber<std::uint32_t>(bytes, false);
    case TINYGLTF_COMPONENT_TYPE_FLOAT:
        return ReadNumber<float>(bytes, false);
    default:
        throw ContentException("an accessor has the unknown component type {}", accessor.componentType);
    }
}

NodePose ReadRestPose(const tinygltf::Node& node) {
    NodePose pose;
    if (node.matrix.size() == 16) {
        Vector3 skew;
        Vector4 perspective;
        // glTF matrices and GLM both store columns first. Skew and perspective have no place in a
        // `NodePose` and are dropped.
        glm::decompose(Matrix4(glm::make_mat4(node.matrix.data())), pose.Scale, pose.Rotation, pose.Position, skew,
                       perspective);
    }
    // tinygltf leaves these lists empty when the file omits them, so the pose keeps its default or
    // what the matrix gave.
    if (node.translation.size() == 3) {
        pose.Position = glm::make_vec3(node.translation.data());
    }
    if (node.rotation.size() == 4) {
        // The file has x, y, z, w; the constructor takes w first.
        pose.Rotation = glm::dquat(node.rotation[3], node.rotation[0], node.rotation[1], node.rotation[2]);
    }
    if (node.scale.size() == 3) {
        pose.Scale = glm::make_vec3(node.scale.data());
    }
    // The same mirroring as `MirrorPoint` and `MirrorRotation`. Scale needs none, as it acts along
    // the axes without a direction.
    pose.Position.x = -pose.Position.x;
    pose.Rotation = {pose.Rotation.w, pose.Rotation.x, -pose.Rotation.y, -pose.Rotation.z};
    return pose;
}

// Good for one `Read`, which moves the nodes and parts out.
class Reader {
public:
    explicit Reader(std::string_view bytes);
    std::shared_ptr<Model> Read(const std::string& name);

private:
    /// Components that the accessor lacks are 0, and the fourth 1.
    std::vector<Vector4> ReadAccessor(int index) const;
    std::vector<Vector4> ReadAttribute(const tinygltf::Primitive& primitive, const std::string& name, std::size_t count,
                                       Vector4 fallback) const;
    void AddNode(int index, int parent);
    void AddPrimitive(const tinygltf::Primitive& primitive, int node);
    ModelPart& PartFor(int material);
    AnimationClip ReadClip(const tinygltf::Animation& animation) const;
    AnimationTrack ReadTrack(const tinygltf::AnimationSampler& sampler, const std::string& path) const;

    tinygltf::Model _file;
    // A parent comes before its children, because `AddNode` appends a node before it descends.
    std::vector<ModelNode> _nodes;
    std::deque<ModelPart> _parts;
    /// From the file's node numbers to ours.
    std::map<int, int> _nodeIndexes;
};

Reader::Reader(std::string_view bytes) {
    std::string error;
    std::string warning;
    if (!tinygltf::TinyGLTF().LoadBinaryFromMemory(&_file, &error, &warning,
                                                   reinterpret_cast<const unsigned char*>(bytes.data()),
                                                   static_cast<unsigned>(bytes.size()))) {
        // Only the first line of the parser's report is kept; without a line break, `find` gives
        // `npos` and the whole text stays.
        throw ContentException(error.substr(0, error.find('\n')));
    }
}

std::shared_ptr<Model> Reader::Read(const std::string& name) {
    // `defaultScene` is -1 when the file names none, and the first scene then serves. Nodes
    // outside the chosen scene are left out.
    for (const int root : At(_file.scenes, std::max(_file.defaultScene, 0), "scene").nodes) {
        AddNode(root, ModelNode::None);
    }
    for (ModelPart& part : _parts) {
        part.Vertices.shrink_to_fit();
        part.Indices.shrink_to_fit();
    }
    std::vector<AnimationClip> clips;
    // `ReadClip` looks nodes up in `_nodeIndexes`, so the tree has to be complete by now.
    for (const tinygltf::Animation& animation : _file.animations) {
        clips.push_back(ReadClip(animation));
    }
    return std::make_shared<Model>(name, std::move(_nodes), std::move(_parts), std::move(clips));
}

// Scalars, such as times and indices, arrive in x. Floats hold whole numbers exactly up to
// 16,777,216, which is the range for indices read this way.
std::vector<Vector4> Reader::ReadAccessor(int index) const {
    const tinygltf::Accessor& accessor = At(_file.accessors, index, "accessor");
    const tinygltf::BufferView& view = At(_file.bufferViews, accessor.bufferView, "buffer view");
    const std::vector<unsigned char>& bytes = At(_file.buffers, view.buffer, "buffer").data;
    const int components = tinygltf::GetNumComponentsInType(accessor.type);
    const int stride = accessor.ByteStride(view);
    // An empty accessor has to stop here: `count - 1` below would wrap around, and `ReadClip`
    // takes the last key without asking.
    if (components < 1 || components > 4 || stride <= 0 || accessor.count == 0) {
        throw ContentException("accessor {} has a form that models do not use", index);
    }
    const std::size_t componentSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    const std::size_t start = view.byteOffset + accessor.byteOffset;
    // Huge offsets and counts are refused by themselves before they enter the sum. The last
    // element needs only its own components and not a full stride: 3 elements of 3 floats at a
    // stride of 16 need 2 * 16 + 12 = 44 bytes, not 48.
    if (std::max({view.byteOffset, accessor.byteOffset, accessor.count}) > bytes.size() ||
        start + (accessor.count - 1) * stride + components * componentSize > bytes.size()) {
        throw ContentException("accessor {} reaches past its buffer", index);
    }
    // The 1 in w makes a colour without alpha opaque.
    std::vector<Vector4> values(accessor.count, Vector4(0, 0, 0, 1));
    for (std::size_t element = 0; element < values.size(); ++element) {
        for (int component = 0; component < components; ++component) {
            const unsigned char* place = &bytes[start + element * stride + component * componentSize];
            values[element][component] = static_cast<float>(ReadComponent(place, accessor));
        }
    }
    return values;
}

std::vector<Vector4> Reader::ReadAttribute(const tinygltf::Primitive& primitive, const std::string& name,
                                           std::size_t count, Vector4 fallback) const {
    const auto found = primitive.attributes.find(name);
    auto values = found != primitive.attributes.end() ? ReadAccessor(found->second) : std::vector(count, fallback);
    // `AddPrimitive` indexes all attributes by the position's number, so their lengths must agree.
    if (values.size() != count) {
        throw ContentException("{} has {} values for {} vertices", name, values.size(), count);
    }
    return values;
}

void Reader::AddNode(int index, int parent) {
    const tinygltf::Node& node = At(_file.nodes, index, "node");
    const int added = static_cast<int>(_nodes.size());
    // Besides shared nodes, this catches a cycle, which would otherwise recurse forever.
    if (!_nodeIndexes.emplace(index, added).second) {
        throw ContentException("node \"{}\" is in the tree twice", node.name);
    }
    // The parent is one of our numbers, not the file's. The node must be in the list before
    // `AddPrimitive`, which reads its name for errors.
    _nodes.push_back({node.name, parent, ReadRestPose(node)});
    if (node.mesh >= 0) {
        for (const tinygltf::Primitive& primitive : At(_file.meshes, node.mesh, "mesh").primitives) {
            AddPrimitive(primitive, added);
        }
    }
    for (const int child : node.children) {
        AddNode(child, added);
    }
}

void Reader::AddPrimitive(const tinygltf::Primitive& primitive, int node) {
    if (primitive.mode != TINYGLTF_MODE_TRIANGLES || primitive.indices < 0 ||
        !primitive.attributes.contains("POSITION")) {
        throw ContentException("node \"{}\" needs indexed triangles with a POSITION", _nodes[node].Name);
    }
    const auto positions = ReadAccessor(primitive.attributes.at("POSITION"));
    // What a primitive lacks is filled in: normals point up, colours are white and texture
    // coordinates are zero.
    const auto normals = ReadAttribute(primitive, "NORMAL", positions.size(), {Axis::Up, 0});
    const auto colors = ReadAttribute(primitive, "COLOR_0", positions.size(), Vector4(1));
    const auto uvs = ReadAttribute(primitive, "TEXCOORD_0", positions.size(), Vector4(0));

    ModelPart& part = PartFor(primitive.material);
    const auto firstVertex = static_cast<std::uint32_t>(part.Vertices.size());
    for (std::size_t vertex = 0; vertex < positions.size(); ++vertex) {
        // Positions stay in their node's own space; the node's number goes along with each vertex.
        // Normals are stretched to the range of a signed byte, so a unit Z becomes 127. glTF
        // colours are linear, and 0.5 is stored as about 0.735 in sRGB, with alpha unchanged.
        part.Vertices.push_back({.Position = positions[vertex] * MirrorPoint,
                                 .Normal = {Normalized(Vector3(normals[vertex] * MirrorPoint)) * 127.0f, 0},
                                 .Color = ToBytes(glm::convertLinearToSRGB(colors[vertex])),
                                 .Uv = uvs[vertex],
                                 .Node = static_cast<float>(node)});
    }
    for (const Vector4& index : ReadAccessor(primitive.indices)) {
        // Written as a negated range so that NaN, which fails every comparison, is refused too.
        if (!(index.x >= 0 && index.x < static_cast<float>(positions.size()))) {
            throw ContentException("node \"{}\" has no vertex {}", _nodes[node].Name, index.x);
        }
        // Primitives sharing a part share its vertex list. If it held 24 vertices before this one,
        // index 3 becomes 27.
        part.Indices.push_back(firstVertex + static_cast<std::uint32_t>(index.x));
    }
}

ModelPart& Reader::PartFor(int material) {
    // Only the material's name is taken from the file; the look comes from our material of that
    // name. A primitive without one gets "Lit".
    const auto surface = Assets::Load<Material>(material >= 0 ? At(_file.materials, material, "material").name : "Lit");
    // Merging works by identity, so it counts on `Assets::Load` giving the same object for the
    // same name.
    const auto found = std::ranges::find(_parts, surface, &ModelPart::Surface);
    if (found != _parts.end()) {
        return *found;
    }
    _parts.emplace_back().Surface = surface;
    return _parts.back();
}

AnimationClip Reader::ReadClip(const tinygltf::Animation& animation) const {
    AnimationClip clip{.Name = animation.name};
    for (const tinygltf::AnimationChannel& channel : animation.channels) {
        const auto node = _nodeIndexes.find(channel.target_node);
        // Channels for nodes outside the scene have nothing to move, and "weights" drives morph
        // targets, which a pose does not have.
        if (node == _nodeIndexes.end() || channel.target_path == "weights") {
            continue;
        }
        AnimationTrack track = ReadTrack(At(animation.samplers, channel.sampler, "sampler"), channel.target_path);
        // This also refuses cubic splines, which store three values for each key: 4 times would
        // come with 12 values. Equal neighbouring times pass.
        if (track.Times.size() != track.Values.size() || !std::ranges::is_sorted(track.Times)) {
            throw ContentException("clip \"{}\" needs rising times with one linear or stepped key each", clip.Name);
        }
        track.Node = node->second;
        // The clip lasts until the latest key of its tracks.
        clip.Length = std::max(clip.Length, track.Times.back());
        clip.Tracks.push_back(std::move(track));
    }
    return clip;
}

AnimationTrack Reader::ReadTrack(const tinygltf::AnimationSampler& sampler, const std::string& path) const {
    using enum AnimationTrack::Property;
    AnimationTrack track{.Stepped = sampler.interpolation == "STEP", .Values = ReadAccessor(sampler.output)};
    for (const Vector4& time : ReadAccessor(sampler.input)) {
        track.Times.push_back(time.x);
    }
    // Returns before the mirroring below, since scale factors keep their signs.
    if (path == "scale") {
        track.Target = Scale;
        return track;
    }
    track.Target = path == "rotation" ? Rotation : Position;
    for (Vector4& value : track.Values) {
        value *= track.Target == Rotation ? MirrorRotation : MirrorPoint;
    }
    return track;
}

} // namespace

std::shared_ptr<Model> ReadGltf(const std::string& name, std::string_view bytes) {
    try {
        return Reader(bytes).Read(name);
    } catch (const std::exception& error) {
        // Messages from deeper down do not know the file, so its name is added here, whatever the
        // kind of error.
        throw ContentException("models/{}.glb: {}", name, error.what());
    }
}

} // namespace Engine
