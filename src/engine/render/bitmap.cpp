/*
 * Allocates tightly packed pixel storage and writes it out as PNG, throwing when that fails.
 */
#include "engine/render/bitmap.h"

#include <stb/stb_image_write.h>

#include "engine/base/exception.h"

namespace Engine {

// The offset of the row past the last is the total size: 4 by 2 with 4 channels gives 32 bytes.
// Bytes must stay declared after the fields that Offset reads.
Bitmap::Bitmap(int width, int height, int channels)
    : Width(width), Height(height), Channels(channels), Bytes(Offset(0, height)) {}

void Bitmap::WritePng(const std::filesystem::path& file) const {
    if (stbi_write_png(file.c_str(), Width, Height, Channels, Bytes.data(), Width * Channels) == 0) {
        throw Exception("{}: cannot be written", file.string());
    }
}

} // namespace Engine
