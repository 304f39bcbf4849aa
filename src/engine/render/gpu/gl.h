#pragma once

#include <boost/describe.hpp>

#include <cstdint>

namespace Engine {

/// Owns one OpenGL object. It is made at first use, so that everything can be loaded with no display, and reads as
/// missing once the context that made it has gone.
class GlObject {
public:
    enum class Kind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Program };

    explicit GlObject(Kind kind) : _kind(kind) {}
    ~GlObject() { Reset(); }
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;

    bool Exists() const;
    /// The object's name, creating it if need be.
    unsigned Name();
    void Reset();

    /// Called when the context is destroyed, which takes all its objects with it.
    static void ForgetAll();

private:
    Kind _kind;
    unsigned _name = 0;
    std::uint32_t _context = 0;
};

enum class BlendMode {
    Opaque,
    Alpha,
    Premultiplied,
    /// Keeps the larger of source and target, channel by channel.
    Max,
};
BOOST_DESCRIBE_ENUM(BlendMode, Opaque, Alpha, Premultiplied, Max)

/// The fixed-function state of a draw call. The default suits flat, blended drawing such as the interface.
struct RenderState {
    BlendMode Blend = BlendMode::Alpha;
    bool DepthTest = false;
    bool DepthWrite = false;
    bool CullBackFaces = false;
    /// For geometry under a mirroring transform, whose faces wind the other way.
    bool Mirrored = false;

    void Apply() const;
};

namespace TextureUnit {
inline constexpr int Main = 0;
inline constexpr int Poses = 1;
/// The global textures take this one and those after it.
inline constexpr int FirstGlobal = 2;
} // namespace TextureUnit

/// What a drawn frame cost.
struct DrawStats {
    int DrawCalls = 0;
    int Triangles = 0;
    /// The share of `DrawCalls` that the canvases took.
    int InterfaceDrawCalls = 0;

    /// The counters of the frame being drawn, or else of the last one.
    static DrawStats& Current();
};

} // namespace Engine
