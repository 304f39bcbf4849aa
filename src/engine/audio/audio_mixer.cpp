#include "engine/audio/audio_mixer.h"

#include "engine/assets/assets.h"

#include <cmath>

namespace Engine {
namespace {

constexpr std::string_view ParameterSuffix = "Volume";

} // namespace

float AudioMixerGroup::Gain() const {
    const float own = Decibels > SilenceDecibels ? std::pow(10.0f, Decibels / 20) : 0;
    return Parent ? own * Parent->Gain() : own;
}

AudioMixer::AudioMixer(std::string_view name) {
    AddGroups(Assets::ReadData("settings", name), nullptr);
}

std::shared_ptr<const AudioMixerGroup> AudioMixer::Group(std::string_view name) const {
    return Find(name, "");
}

void AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    Find(parameter, ParameterSuffix)->Decibels = decibels;
}

void AudioMixer::AddGroups(const DataNode& groups, const std::shared_ptr<AudioMixerGroup>& parent) {
    for (const auto& [name, inner] : groups.Members()) {
        const auto group = std::make_shared<AudioMixerGroup>(name, 0.0f, parent);
        _groups.push_back(group);
        AddGroups(inner, group);
    }
}

const std::shared_ptr<AudioMixerGroup>& AudioMixer::Find(std::string_view name, std::string_view suffix) const {
    for (const auto& group : _groups) {
        if (name.starts_with(group->Name) && name.substr(group->Name.size()) == suffix) {
            return group;
        }
    }
    throw ArgumentException("The audio mixer has no \"{}\"", name);
}

} // namespace Engine
