/*
 * Keeps a picture, from memory or from a file, and uploads it when it is first bound or has been
 * edited since. An empty `_file` marks a picture in memory. For a file, only the size is read at
 * construction; the pixels are read for the upload and not kept.
 */
#include "engine/render/texture.h"

#include <GLES3/gl3.h>

namespace Engine {

Texture::Texture(Bitmap pixels, TextureOptions options) : _pixels(std::move(pixels)), _options(options) {}

Texture::Texture(std::filesystem::path file, TextureOptions options)
    : _file(std::move(file)), _fileSize(Bitmap::ReadSize(_file)), _options(options) {}

glm::ivec2 Texture::Size() const {
    return _file.empty() ? glm::ivec2(_pixels.Width, _pixels.Height) : _fileSize;
}

Bitmap& Texture::EditPixels() {
    // Marked when the reference is handed out, so writing through an old reference after the next
    // `Bind` needs another call to be uploaded.
    _edited = true;
    return _pixels;
}

void Texture::Bind(int unit) const {
    const bool current = _texture.Exists() && !_edited;
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, _texture.Name());
    if (current) {
        return;
    }
    _edited = false;
    if (_file.empty()) {
        Upload(_pixels);
    } else {
        Upload(Bitmap::Read(_file));
    }
}

void Texture::Upload(const Bitmap& pixels) const {
    const bool single = pixels.Channels == 1;
    ApplyTextureOptions(_options);
    // Rows are packed without padding. At OpenGL's default alignment of 4, a row of 5
    // single-channel bytes would be read as 8.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, single ? GL_R8 : GL_RGBA8, pixels.Width, pixels.Height, 0, single ? GL_RED : GL_RGBA,
                 GL_UNSIGNED_BYTE, pixels.Bytes.data());
    // The options must already be applied, because the highest level set there limits how many
    // levels are generated.
    if (_options.MipLevels > 0) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

void ApplyTextureOptions(const TextureOptions& options) {
    const GLint filter = options.Smooth ? GL_LINEAR : GL_NEAREST;
    const GLint wrap = options.Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    // One level at a time: blending two would double the cost of every texel on a software renderer.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, options.MipLevels > 0 ? GL_LINEAR_MIPMAP_NEAREST : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, options.MipLevels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

} // namespace Engine
