#include "engine/audio/audio_clip.h"

#include "engine/assets/assets.h"
#include "engine/audio/audio_device.h"

#include <cstdint>
#include <optional>

namespace Engine {
namespace {

constexpr std::string_view Kind = "sounds";

/// A little-endian number; 0 where the file ends too soon.
std::uint64_t NumberAt(std::string_view file, std::size_t offset, std::size_t size) {
    if (offset > file.size() || file.size() - offset < size) {
        return 0;
    }
    std::uint64_t number = 0;
    while (size-- > 0) {
        number = number << 8 | static_cast<std::uint8_t>(file[offset + size]);
    }
    return number;
}

std::optional<float> Seconds(std::uint64_t amount, std::uint64_t perSecond) {
    return amount > 0 && perSecond > 0 ? std::optional(static_cast<float>(amount) / perSecond) : std::nullopt;
}

/// The last page counts the samples up to its end, and the first holds their rate.
std::optional<float> OggLength(std::string_view file) {
    constexpr std::string_view PageStart("OggS\0", 5);
    const auto identification = file.find("\x01vorbis");
    if (!file.starts_with(PageStart) || identification == std::string_view::npos) {
        return std::nullopt;
    }
    return Seconds(NumberAt(file, file.rfind(PageStart) + 6, 8), NumberAt(file, identification + 12, 4));
}

std::optional<float> WaveLength(std::string_view file) {
    std::uint64_t bytesPerSecond = 0;
    for (std::size_t chunk = 12; file.starts_with("RIFF") && chunk + 8 <= file.size();) {
        const std::uint64_t size = NumberAt(file, chunk + 4, 4);
        if (file.substr(chunk, 4) == "fmt ") {
            bytesPerSecond = NumberAt(file, chunk + 16, 4);
        } else if (file.substr(chunk, 4) == "data") {
            return Seconds(std::min<std::uint64_t>(size, file.size() - chunk - 8), bytesPerSecond);
        }
        chunk += 8 + size + size % 2;
    }
    return std::nullopt;
}

} // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& name) {
    const bool isOgg = Assets::Exists(Kind, name + ".ogg");
    const std::string fileName = name + (isOgg ? ".ogg" : ".wav");
    const std::string file = Assets::ReadFile(Kind, fileName);
    const std::optional<float> length = isOgg ? OggLength(file) : WaveLength(file);
    auto samples = isOgg ? AudioDevice::OpenStream(Assets::Locate(Kind, fileName)) : AudioDevice::Decode(file);
    if (!length || (AudioDevice::IsOpen() && !samples)) {
        throw ContentException("{}/{}: not a sound that can be played", Kind, fileName);
    }
    return std::make_shared<AudioClip>(name, *length, std::move(samples));
}

} // namespace Engine
