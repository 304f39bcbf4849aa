#pragma once

#include <memory>
#include <string>

namespace Engine {

struct AudioSamples;

/// A piece of music, streamed from sounds/NAME.ogg, or a sound from sounds/NAME.wav.
struct AudioClip {
    static std::shared_ptr<AudioClip> Load(const std::string& name);

    std::string Name;
    /// In seconds.
    float Length = 0;
    /// Empty when there is no sound device, in which case the file is never decoded.
    std::shared_ptr<AudioSamples> Samples;
};

} // namespace Engine
