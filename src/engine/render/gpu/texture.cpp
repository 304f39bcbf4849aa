/*
 * Sends a picture to the GPU, either from a bitmap in memory or straight from a file. Construction
 * makes no GL call; `Bind` uploads when there is no GL texture yet or the pixels were edited, and
 * otherwise just binds.
 */
#include "engine/render/gpu/texture.h"

#include "engine/assets/data_node.h"

#include <GLES3/gl3.h>

#include <fstream>

namespace Engine {
namespace {

glm::ivec2 ReadSize(const std::filesystem::path& file) {
    glm::ivec2 size{};
    std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(&size), sizeof(size));
    // A 2x3 picture must take exactly 8 + 4 * 2 * 3 = 32 bytes. The 64-bit 4 keeps large sizes
    // from overflowing an int. A file that cannot be opened leaves the size at zero and fails here
    // too.
    if (size.x <= 0 || size.y <= 0 || file_size(file) != sizeof(size) + std::uintmax_t{4} * size.x * size.y) {
        throw ContentException("{}: not a whole texture", file.string());
    }
    return size;
}

} // namespace

Texture::Texture(Bitmap pixels, TextureOptions options) : _pixels(std::move(pixels)), _options(options) {}

// `_file` is declared before `_fileSize`, so it is already filled when `ReadSize` uses it; the two
// must keep that order.
Texture::Texture(std::filesystem::path file, TextureOptions options)
    : _file(std::move(file)), _fileSize(ReadSize(_file)), _options(options) {}

glm::ivec2 Texture::Size() const {
    return _file.empty() ? glm::ivec2(_pixels.Width, _pixels.Height) : _fileSize;
}

Bitmap& Texture::EditPixels() {
    // Set when the reference is handed out: changes made through a kept reference after the next
    // `Bind` go unnoticed.
    _edited = true;
    return _pixels;
}

void Texture::Bind(int unit) const {
    // Has to be settled before `Name()`, which brings the texture into being.
    const bool current = _texture.Exists() && !_edited;
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, _texture.Name());
    if (current) {
        return;
    }
    _edited = false;
    ApplyTextureOptions(_options);
    // Rows are tightly packed. By default GL expects each to start at a multiple of 4 bytes, which
    // would skew a one-channel picture 3 pixels wide.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    _file.empty() ? UploadPixels() : UploadFile();
    if (_options.MipLevels > 0) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

void Texture::UploadPixels() const {
    const bool single = _pixels.Channels == 1;
    // Unlike `glTexStorage2D`, this may be repeated with another size, so edited pixels may change
    // their dimensions.
    glTexImage2D(GL_TEXTURE_2D, 0, single ? GL_R8 : GL_RGBA8, _pixels.Width, _pixels.Height, 0,
                 single ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, _pixels.Bytes.data());
}

void Texture::UploadFile() const {
    constexpr int StripRows = 32;
    // The full picture counts as a level too. GL allows no more levels than halving down to one
    // texel gives: at most 8 `MipLevels` for 256 pixels.
    glTexStorage2D(GL_TEXTURE_2D, _options.MipLevels + 1, GL_RGBA8, _fileSize.x, _fileSize.y);
    std::ifstream stream(_file, std::ios::binary);
    stream.seekg(sizeof(_fileSize));
    // 70 rows go up in strips of 32, 32 and 6, so only one strip is in memory at a time.
    for (int top = 0; top < _fileSize.y; top += StripRows) {
        Bitmap strip(_fileSize.x, std::min(StripRows, _fileSize.y - top));
        stream.read(reinterpret_cast<char*>(strip.Bytes.data()), std::ssize(strip.Bytes));
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, strip.Width, strip.Height, GL_RGBA, GL_UNSIGNED_BYTE,
                        strip.Bytes.data());
    }
}

void ApplyTextureOptions(const TextureOptions& options) {
    const GLint filter = options.Smooth ? GL_LINEAR : GL_NEAREST;
    const GLint wrap = options.Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    // One level at a time: blending two would double the cost of every texel on a software renderer.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, options.MipLevels > 0 ? GL_LINEAR_MIPMAP_NEAREST : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    // Ends the chain at the copies asked for: with 2, levels 0, 1 and 2 are used.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, options.MipLevels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

} // namespace Engine
