/*
 * Keeps a framebuffer with its colour and depth storage, and clears, copies, samples and reads it.
 * `Describe` only notes the wanted form and drops the GL objects; the next `Activate` finds no
 * framebuffer and has `Create` build everything from the description. Clearing, copying and
 * reading pass through `Activate`, so each of them changes the framebuffer and the viewport in
 * force.
 */
#include "engine/render/gpu/render_target.h"

#include <GLES3/gl3.h>

#include "engine/base/exception.h"
#include "engine/render/gpu/texture.h"

namespace Engine {

void RenderTarget::Describe(const RenderTargetDescription& description) {
    if (description == _description) {
        return;
    }
    _description = description;
    // Storage from `glTexStorage2D` cannot be resized, so the objects are dropped and not
    // adjusted.
    for (GlObject* object : {&_framebuffer, &_texture, &_colorSamples, &_depth}) {
        object->Reset();
    }
}

void RenderTarget::Activate() {
    if (!_framebuffer.Exists()) {
        Create();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
    glViewport(0, 0, _description.Size.x, _description.Size.y);
    // `glClear` and `glBlitFramebuffer` obey the scissor box; one left on would cut clears and
    // copies short.
    glDisable(GL_SCISSOR_TEST);
}

void RenderTarget::Create() {
    const glm::ivec2 size = _description.Size;
    const GLenum format = _description.Format == ColorFormat::Rgb565 ? GL_RGB565 : GL_RGBA8;
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
    // Multisampled colours live in a renderbuffer, which shaders cannot sample; `_texture` then
    // stays unmade.
    if (_description.Samples > 1) {
        Attach(_colorSamples, format, GL_COLOR_ATTACHMENT0);
    } else {
        glBindTexture(GL_TEXTURE_2D, _texture.Name());
        glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
        ApplyTextureOptions({});
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture.Name(), 0);
    }
    if (_description.HasDepth) {
        Attach(_depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        // Otherwise `Exists` would hold at the next `Activate`, which would skip `Create` and bind
        // the incomplete framebuffer.
        _framebuffer.Reset();
        throw Exception("The graphics driver cannot draw into {}x{} pixels", size.x, size.y);
    }
}

void RenderTarget::Attach(GlObject& renderbuffer, unsigned format, unsigned attachment) const {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer.Name());
    // Zero samples means ordinary storage. Colour and depth get the same count, as a complete
    // framebuffer requires.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, _description.Samples > 1 ? _description.Samples : 0, format,
                                     _description.Size.x, _description.Size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer.Name());
}

void RenderTarget::ClearColor(const glm::vec4& color) {
    Activate();
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void RenderTarget::ClearDepth() {
    Activate();
    // `glClear` leaves the depth alone while depth writes are off, as a draw before this may have
    // left them.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void RenderTarget::BindAsTexture(int unit) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, _texture.Exists() ? _texture.Name() : 0);
}

void RenderTarget::CopyTo(RenderTarget& other) {
    // Gives the other target its storage before the copy. `CopyToFramebuffer` then binds this one
    // for reading and drawing, and redirects only the drawing.
    other.Activate();
    CopyToFramebuffer(other._framebuffer.Name());
}

void RenderTarget::CopyToWindow() {
    CopyToFramebuffer(0);
}

void RenderTarget::CopyToFramebuffer(unsigned framebuffer) {
    const glm::ivec2 size = _description.Size;
    Activate();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

// `glReadPixels` refuses a multisampled framebuffer, so this is for targets with one sample.
Bitmap RenderTarget::ReadPixels() {
    Bitmap bitmap(_description.Size.x, _description.Size.y);
    Activate();
    glReadPixels(0, 0, bitmap.Width, bitmap.Height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Bytes.data());
    // OpenGL's rows run from the bottom up.
    const std::ptrdiff_t rowBytes = std::ptrdiff_t{bitmap.Width} * bitmap.Channels;
    // With 5 rows, 0 and 4 change places, then 1 and 3; row 2 stays.
    for (int top = 0, bottom = bitmap.Height - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(bitmap.Pixel(0, top), bitmap.Pixel(0, top) + rowBytes, bitmap.Pixel(0, bottom));
    }
    return bitmap;
}

} // namespace Engine
