#pragma once

#include <memory>
#include <string>

namespace Engine {

struct AudioSamples;

/// A sound or a piece of music, from sounds/NAME.ogg or sounds/NAME.wav.
struct AudioClip {
    static std::shared_ptr<AudioClip> Load(const std::string& name);

    std::string Name;
    /// In seconds.
    float Length = 0;
    /// Empty when there is no sound device, in which case the file is never decoded.
    std::shared_ptr<AudioSamples> Samples;
};

} // namespace Engine
