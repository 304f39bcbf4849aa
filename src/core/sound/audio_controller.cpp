/*
 * Keeps, for each sound key, a queue of idle sources and a list of playing ones, and moves
 * wrappers between them. `SetSounds` must come first, since `PlaySound` finds clips only in the
 * table it fills. A play takes an idle wrapper or creates one; `CustomUpdate` advances it and,
 * once it is idle, queues it again or destroys it. The wrappers sit on children of this
 * component's object, which `Uninit` clears away.
 */
#include "core/sound/audio_controller.h"

#include "core/helpers/transform_extensions.h"
#include "core/logging/logger.h"
#include "core/resources/resource_manager.h"

#include <ranges>

namespace Core {
namespace {

constexpr float ShortestInterval = 0.1f;
constexpr float ScaledFadeOutTime = 0.5f;

// Clips are looked up by the bare sound key, sources by this one: "shot" with uid 7 gets its own
// sources under "shot_7", and without a uid it uses "shot".
std::string KeyOf(const std::string& soundKey, std::optional<int> uid) {
    return uid ? fmt::format("{}_{}", soundKey, *uid) : soundKey;
}

} // namespace

AudioController::AudioController(const ResourceManager& resources, std::shared_ptr<const Engine::AudioMixerGroup> mixer,
                                 Settings settings)
    : _resources(resources), _mixer(std::move(mixer)), _settings(settings) {}

void AudioController::SetSounds(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        const auto clip = _resources.LoadResourcePreloaded<Engine::AudioClip>(name);
        // Made now, so that the first play of each sound creates nothing.
        _sources[name].Free = {&AudioSourceWrapper::Create(GetObject(), name, clip, _mixer)};
        _loadedClips[name] = clip;
    }
    _soundsLoaded = true;
}

void AudioController::PlaySound(const std::string& soundKey, const PlayOptions& options) {
    const auto clip = _loadedClips.find(soundKey);
    if (clip == _loadedClips.end()) {
        Logger::For<AudioController>().Error("AudioClip {soundKey} not found in res", soundKey);
        return;
    }
    const std::string key = KeyOf(soundKey, options.Uid);
    Sources& sources = _sources[key];
    // The newest play is last in the list, so only its age counts; a request that is held back is
    // dropped, not queued.
    if (!sources.Playing.empty() && HoldsBack(*sources.Playing.back(), options.MinInterval)) {
        return;
    }
    if (sources.Free.empty()) {
        sources.Free.emplace_back(&AudioSourceWrapper::Create(GetObject(), key, clip->second, _mixer));
    }
    AudioSourceWrapper& wrapper = *sources.Playing.emplace_back(sources.Free.front());
    sources.Free.pop_front();

    if (options.Spatial) {
        wrapper.SetSpatialSettings(*options.Spatial);
    }
    // Set even when empty, because a reused source would otherwise keep following the anchor of
    // its last play.
    wrapper.SetAnchor(options.Anchor);
    wrapper.Play(options.FadeInTime, _settings.UseFadeOutWithScaledTime ? ScaledFadeOutTime : 0);
}

void AudioController::StopSound(const std::string& soundKey, std::optional<int> uid) {
    if (const auto sources = _sources.find(KeyOf(soundKey, uid)); sources != _sources.end()) {
        for (const auto& wrapper : sources->second.Playing) {
            // The wrapper only turns idle here; it stays in `Playing` until the next
            // `CustomUpdate` releases it.
            wrapper->Stop();
        }
    }
}

bool AudioController::CheckSoundIsPlaying(const std::string& soundKey, std::optional<int> uid) const {
    const auto sources = _sources.find(KeyOf(soundKey, uid));
    if (sources == _sources.end() || sources->second.Playing.empty()) {
        return false;
    }
    const AudioSourceWrapper& newest = *sources->second.Playing.back();
    return newest.SecondsSinceStartup() < newest.ClipLength();
}

void AudioController::CustomUpdate(float deltaTime) {
    // Newest first within each sound, and over copies, since a sound that completes calls its listeners.
    std::vector<std::string> keys;
    for (const auto& [key, sources] : _sources) {
        if (!sources.Playing.empty()) {
            keys.push_back(key);
        }
    }
    for (const std::string& key : keys) {
        // Looked up again for each key, as a listener may have called `Uninit` and emptied the
        // map.
        const auto found = _sources.find(key);
        const Wrappers playing = found != _sources.end() ? found->second.Playing : Wrappers();
        for (const auto& wrapper : std::views::reverse(playing)) {
            if (wrapper) {
                wrapper->CustomUpdate(deltaTime);
                ReleaseIfIdle(key, wrapper);
            }
        }
    }
}

void AudioController::Uninit() {
    _loadedClips.clear();
    _sources.clear();
    _soundsLoaded = false;
    TransformExtensions::DestroyChildren(GetObject(), false);
}

void AudioController::ReleaseIfIdle(const std::string& key, const Engine::Handle<AudioSourceWrapper>& wrapper) {
    const auto sources = _sources.find(key);
    if (!wrapper || wrapper->Status() != AudioSourceWrapper::PlayStatus::Idle || sources == _sources.end()) {
        return;
    }
    // `wrapper` must not refer to an element of this list, or the erase would change it before its
    // use below; `CustomUpdate` passes one from its copy.
    std::erase(sources->second.Playing, wrapper);
    if (_settings.UsePooling) {
        sources->second.Free.push_back(wrapper);
    } else {
        Engine::Destroy(wrapper->GetObject());
    }
}

bool AudioController::HoldsBack(const AudioSourceWrapper& newest, float minInterval) const {
    const double age = newest.SecondsSinceStartup();
    switch (_settings.SameSoundRules) {
    case ProcessingSameSoundRules::UseMinTimeInterval:
        // With a 2 second clip, an interval of 0.5 holds back for 0.5 seconds, while 0.05 is below
        // the shortest and holds back for the full 2.
        return age < (minInterval < ShortestInterval ? newest.ClipLength() : minInterval);
    case ProcessingSameSoundRules::UseHalfOfPlayingTimeInterval:
        return age < newest.ClipLength() / 2;
    case ProcessingSameSoundRules::Ignore:
        // Holds until the earlier play has left `Playing`, whatever its age.
        return true;
    case ProcessingSameSoundRules::Play:
        break;
    }
    return false;
}

} // namespace Core
