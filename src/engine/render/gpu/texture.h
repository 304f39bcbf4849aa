#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/gpu/gl.h"

namespace Engine {

struct TextureOptions {
    /// Bilinear filtering; otherwise the nearest texel.
    bool Smooth = true;
    bool Repeat = false;
    /// How many halved copies serve for minification.
    int MipLevels = 0;
};

/// A picture that shaders sample, with (0, 0) at its top left. It reaches the GPU when it is first bound.
class Texture {
public:
    explicit Texture(Bitmap pixels, TextureOptions options = {});
    /// From a baked file: the width and the height, 32 bits each, then RGBA rows. It is read only on its way to the
    /// GPU, so that no second copy is ever in memory.
    explicit Texture(std::filesystem::path file, TextureOptions options = {});

    glm::ivec2 Size() const;
    /// Empty for a texture that comes from a file.
    const Bitmap& Pixels() const { return _pixels; }
    /// The pixels, to be changed or replaced; they are sent again at the next `Bind`.
    Bitmap& EditPixels();

    void Bind(int unit) const;

private:
    void UploadPixels() const;
    void UploadFile() const;

    Bitmap _pixels;
    std::filesystem::path _file;
    glm::ivec2 _fileSize{};
    TextureOptions _options;
    mutable GlObject _texture{GlObject::Kind::Texture};
    mutable bool _edited = false;
};

/// Sets the filtering and wrapping of the texture that is bound.
void ApplyTextureOptions(const TextureOptions& options);

} // namespace Engine
