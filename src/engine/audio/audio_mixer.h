#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class DataNode;

/// One fader of a mixer. What plays through it also passes through the groups above it.
struct AudioMixerGroup {
    /// At this level and below, a group is silent.
    static constexpr float SilenceDecibels = -80;

    /// The factor on the amplitude, all groups above included.
    float Gain() const;

    std::string Name;
    float Decibels = 0;
    std::shared_ptr<const AudioMixerGroup> Parent;
};

/// A tree of groups, from settings/NAME.json. The level of each, in decibels, is the parameter GROUP + "Volume".
class AudioMixer {
public:
    explicit AudioMixer(std::string_view name);

    /// These throw for a name that the mixer does not have.
    std::shared_ptr<const AudioMixerGroup> Group(std::string_view name) const;
    void SetFloat(std::string_view parameter, float decibels);

private:
    void AddGroups(const DataNode& groups, const std::shared_ptr<AudioMixerGroup>& parent);
    const std::shared_ptr<AudioMixerGroup>& Find(std::string_view name, std::string_view suffix) const;

    std::vector<std::shared_ptr<AudioMixerGroup>> _groups;
};

} // namespace Engine
