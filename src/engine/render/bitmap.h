#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include <glm/glm.hpp>

namespace Engine {

/// A colour with channels from 0 to 1, as a pixel or a vertex stores it.
inline glm::u8vec4 ToBytes(const glm::vec4& color) {
    return glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f;
}

/// Pixels in memory: rows from the top down, with one byte (a single channel) or four (RGBA) for each pixel.
struct Bitmap {
    Bitmap() = default;
    /// Filled with zeros.
    Bitmap(int width, int height, int channels = 4);

    void WritePng(const std::filesystem::path& file) const;

    std::uint8_t* Pixel(int x, int y) { return &Bytes[Offset(x, y)]; }
    const std::uint8_t* Pixel(int x, int y) const { return &Bytes[Offset(x, y)]; }

    int Width = 0;
    int Height = 0;
    int Channels = 4;
    std::vector<std::uint8_t> Bytes;

private:
    std::size_t Offset(int x, int y) const { return (static_cast<std::size_t>(y) * Width + x) * Channels; }
};

} // namespace Engine
