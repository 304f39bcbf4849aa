#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/gpu/gl.h"

namespace Engine {

enum class ColorFormat { Rgba8, Rgb565 };

struct RenderTargetDescription {
    glm::ivec2 Size{1, 1};
    ColorFormat Format = ColorFormat::Rgba8;
    bool HasDepth = false;
    /// More than one anti-aliases; such a target can be copied to another but not sampled.
    int Samples = 1;

    bool operator==(const RenderTargetDescription&) const = default;
};

/// Something to draw into, whose colours shaders can sample afterwards (bilinear, (0, 0) at the bottom left).
class RenderTarget {
public:
    const RenderTargetDescription& Description() const { return _description; }
    /// The storage is made anew, losing its picture, only if the description differs from the last.
    void Describe(const RenderTargetDescription& description);

    /// Sends the following draw calls here.
    void Activate();
    void ClearColor(const glm::vec4& color);
    void ClearDepth();

    void BindAsTexture(int unit);
    /// Copies the colours to a target of the same size, resolving the samples.
    void CopyTo(RenderTarget& other);
    void CopyToWindow();
    Bitmap ReadPixels();

private:
    void Create();
    void Attach(GlObject& renderbuffer, unsigned format, unsigned attachment) const;
    void CopyToFramebuffer(unsigned framebuffer);

    RenderTargetDescription _description;
    GlObject _framebuffer{GlObject::Kind::Framebuffer};
    GlObject _texture{GlObject::Kind::Texture};
    GlObject _colorSamples{GlObject::Kind::Renderbuffer};
    GlObject _depth{GlObject::Kind::Renderbuffer};
};

} // namespace Engine
