#include "engine/render/bitmap.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include "engine/base/exception.h"

namespace Engine {
namespace {

[[noreturn]] void ThrowUnreadable(const std::filesystem::path& file) {
    throw Exception("{}: not a readable image ({})", file.string(), stbi_failure_reason());
}

} // namespace

Bitmap::Bitmap(int width, int height, int channels)
    : Width(width), Height(height), Channels(channels), Bytes(Offset(0, height)) {}

Bitmap Bitmap::Read(const std::filesystem::path& file) {
    int width = 0;
    int height = 0;
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
        stbi_load(file.c_str(), &width, &height, nullptr, STBI_rgb_alpha), stbi_image_free);
    if (!pixels) {
        ThrowUnreadable(file);
    }
    Bitmap bitmap(width, height);
    std::copy_n(pixels.get(), bitmap.Bytes.size(), bitmap.Bytes.begin());
    return bitmap;
}

glm::ivec2 Bitmap::ReadSize(const std::filesystem::path& file) {
    glm::ivec2 size{};
    if (stbi_info(file.c_str(), &size.x, &size.y, nullptr) == 0) {
        ThrowUnreadable(file);
    }
    return size;
}

void Bitmap::WritePng(const std::filesystem::path& file) const {
    if (stbi_write_png(file.c_str(), Width, Height, Channels, Bytes.data(), Width * Channels) == 0) {
        throw Exception("{}: cannot be written", file.string());
    }
}

} // namespace Engine
