/*
 * Keeps vertex and index data in buffers under one vertex array and draws them as triangles. The
 * first upload to a buffer also records its layout in the vertex array; later ones replace just
 * the data. If the context is lost, the buffers read as missing and the next upload records the
 * layout again.
 */
#include "engine/render/gpu/mesh_buffer.h"

#include <GLES3/gl3.h>

namespace Engine {
namespace {

GLenum ToGl(VertexAttribute::Type type) {
    if (type == VertexAttribute::Type::Float) {
        return GL_FLOAT;
    }
    return type == VertexAttribute::Type::NormalizedByte ? GL_BYTE : GL_UNSIGNED_BYTE;
}

/// OpenGL takes offsets into a buffer as pointers.
const void* AsPointer(std::size_t offset) {
    return std::bit_cast<const void*>(offset);
}

} // namespace

void MeshBuffer::Store(GlObject& buffer, std::span<const std::byte> bytes, std::size_t stride, Layout layout,
                       unsigned divisor) {
    // Has to be asked before Name, which creates the buffer. Data that is uploaded a second time
    // is expected to keep changing, hence the stream hint.
    const bool isNew = !buffer.Exists();
    glBindVertexArray(_vertexArray.Name());
    glBindBuffer(GL_ARRAY_BUFFER, buffer.Name());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes.size()), bytes.data(),
                 isNew ? GL_STATIC_DRAW : GL_STREAM_DRAW);
    if (!isNew) {
        // The vertex array still refers to this buffer, so later uploads must keep the same
        // layout, stride and divisor.
        return;
    }
    for (const VertexAttribute& attribute : layout) {
        glEnableVertexAttribArray(attribute.Location);
        // Byte formats are normalized, so that an unsigned 255 reaches the shader as 1.
        glVertexAttribPointer(attribute.Location, attribute.Components, ToGl(attribute.Format),
                              attribute.Format == VertexAttribute::Type::Float ? GL_FALSE : GL_TRUE,
                              static_cast<GLsizei>(stride), AsPointer(attribute.Offset));
        // A divisor of 0 advances per vertex, 1 per instance.
        glVertexAttribDivisor(attribute.Location, divisor);
    }
}

void MeshBuffer::SetIndices(std::span<const std::uint32_t> indices) {
    const GLenum usage = _indices.Exists() ? GL_STREAM_DRAW : GL_STATIC_DRAW;
    // The index buffer's binding belongs to the bound vertex array, so this must come first.
    glBindVertexArray(_vertexArray.Name());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.Name());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), usage);
}

void MeshBuffer::Draw(std::size_t firstIndex, std::size_t indexCount, std::size_t instanceCount) {
    glBindVertexArray(_vertexArray.Name());
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                            AsPointer(firstIndex * sizeof(std::uint32_t)), static_cast<GLsizei>(instanceCount));
    DrawStats& stats = DrawStats::Current();
    ++stats.DrawCalls;
    // 36 indices drawn for 10 instances count as 12 * 10 = 120 triangles.
    stats.Triangles += static_cast<int>(indexCount / 3 * instanceCount);
}

} // namespace Engine
