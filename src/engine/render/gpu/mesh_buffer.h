#pragma once

#include <cstddef>
#include <span>

#include "engine/render/gpu/gl.h"

namespace Engine {

/// Where a shader input lies within a vertex or an instance.
struct VertexAttribute {
    enum class Type { Float, NormalizedByte, NormalizedUnsignedByte };

    int Location = 0;
    int Components = 0;
    std::size_t Offset = 0;
    Type Format = Type::Float;
};

/// Indexed triangles on the GPU, with optional data for each instance. Use it only while drawing.
class MeshBuffer {
public:
    using Layout = std::span<const VertexAttribute>;

    /// False until something has been stored, and again after the context has been replaced.
    bool IsFilled() const { return _vertexArray.Exists(); }

    template <class Vertices>
    void SetVertices(const Vertices& vertices, Layout layout) {
        Store(_vertices, std::as_bytes(std::span(vertices)), sizeof(vertices[0]), layout, 0);
    }
    template <class Instances>
    void SetInstances(const Instances& instances, Layout layout) {
        Store(_instances, std::as_bytes(std::span(instances)), sizeof(instances[0]), layout, 1);
    }
    void SetIndices(std::span<const std::uint32_t> indices);

    /// One draw call, with the shader and state in force; counted in `DrawStats`.
    void Draw(std::size_t firstIndex, std::size_t indexCount, std::size_t instanceCount = 1);

private:
    void Store(GlObject& buffer, std::span<const std::byte> bytes, std::size_t stride, Layout layout, unsigned divisor);

    GlObject _vertexArray{GlObject::Kind::VertexArray};
    GlObject _vertices{GlObject::Kind::Buffer};
    GlObject _instances{GlObject::Kind::Buffer};
    GlObject _indices{GlObject::Kind::Buffer};
};

} // namespace Engine
