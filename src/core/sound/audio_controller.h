#pragma once

#include "core/sound/audio_source_wrapper.h"

#include <deque>
#include <map>

namespace Core {

class ResourceManager;

/// What `PlaySound` does while the same key is still playing.
enum class ProcessingSameSoundRules { Play, UseMinTimeInterval, Ignore, UseHalfOfPlayingTimeInterval };

struct PlayOptions {
    std::optional<SpatialSettings> Spatial;
    /// Plays of one clip under different uids do not hold each other back.
    std::optional<int> Uid;
    Engine::Handle<Engine::Transform> Anchor;
    /// Below 0.1 seconds, the clip's length counts instead.
    float MinInterval = 0.1f;
    float FadeInTime = 0;
};

/// Plays one-shot clips by key, through one mixer group.
class AudioController final : public Engine::Component {
public:
    struct Settings {
        /// Finished sources wait for reuse instead of being destroyed.
        bool UsePooling = true;
        /// A sound fades out early when the game runs faster than real time.
        bool UseFadeOutWithScaledTime = false;
        ProcessingSameSoundRules SameSoundRules = ProcessingSameSoundRules::UseMinTimeInterval;
    };

    AudioController(const ResourceManager& resources, std::shared_ptr<const Engine::AudioMixerGroup> mixer,
                    Settings settings);

    /// The clips must be preloaded. Each gets an idle source at once.
    void SetSounds(const std::vector<std::string>& names);
    bool SoundsLoaded() const { return _soundsLoaded; }

    /// An unknown key is logged, and nothing plays.
    void PlaySound(const std::string& soundKey, const PlayOptions& options = {});
    void StopSound(const std::string& soundKey, std::optional<int> uid = {});
    bool CheckSoundIsPlaying(const std::string& soundKey, std::optional<int> uid = {}) const;

    void CustomUpdate(float deltaTime);
    void Uninit();

private:
    using Wrappers = std::vector<Engine::Handle<AudioSourceWrapper>>;

    struct Sources {
        std::deque<Engine::Handle<AudioSourceWrapper>> Free;
        /// Oldest first.
        Wrappers Playing;
    };

    void ReleaseIfIdle(const std::string& key, const Engine::Handle<AudioSourceWrapper>& wrapper);
    bool HoldsBack(const AudioSourceWrapper& newest, float minInterval) const;

    const ResourceManager& _resources;
    std::shared_ptr<const Engine::AudioMixerGroup> _mixer;
    Settings _settings;
    std::map<std::string, Engine::Asset<Engine::AudioClip>> _loadedClips;
    std::map<std::string, Sources> _sources;
    bool _soundsLoaded = false;
};

} // namespace Core
