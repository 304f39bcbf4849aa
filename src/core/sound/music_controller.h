#pragma once

#include "core/sound/audio_source_wrapper.h"

namespace Core {

class ResourceManager;

/// Plays random tracks of a playlist, one after the other, for as long as the game runs.
class MusicController final : public Engine::Component {
public:
    MusicController(const ResourceManager& resources, std::shared_ptr<const Engine::AudioMixerGroup> mixer);

    /// Starts a track at once. The clips must be preloaded.
    void SetPlaylist(std::vector<std::string> trackNames);
    void ChangeCommonTrack();
    void StopCurrentTrack();

    void CustomUpdate(float deltaTime);
    void Uninit() { SetPlaylist({}); }

private:
    const ResourceManager& _resources;
    std::shared_ptr<const Engine::AudioMixerGroup> _mixer;
    std::vector<std::string> _playlist;
    Engine::Handle<AudioSourceWrapper> _currentWrapper;
};

} // namespace Core
