/*
 * Converts colours to and from hexadecimal text, one byte for each channel with red in the
 * highest.
 */
#include "core/helpers/color_helper.h"

#include "engine/base/exception.h"

#include <charconv>

namespace Core::ColorHelper {

std::string ToHex(Engine::Color color) {
    // A NaN fails the test against 0 and becomes 0. Half intensity gives 127.5, which rounds to
    // 128 and prints as 80.
    const auto byte = [](float channel) { return channel > 0 ? std::lrint(std::min(channel, 1.0f) * 255) : 0; };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(color.R), byte(color.G), byte(color.B), byte(color.A));
}

Engine::Color ToColor(std::string_view hex) {
    if (hex.empty()) {
        return {1, 1, 1, 1};
    }
    std::uint32_t number = 0;
    const auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), number, 16);
    // The second test catches trailing characters, which from_chars leaves unread without
    // reporting an error.
    if (error != std::errc() || end != hex.data() + hex.size()) {
        throw Engine::ArgumentException("\"{}\" is not a colour in hexadecimal", hex);
    }
    const auto channel = [number](int shift) { return static_cast<float>(number >> shift & 0xFF) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

} // namespace Core::ColorHelper
