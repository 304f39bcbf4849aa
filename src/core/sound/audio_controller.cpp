#include "core/sound/audio_controller.h"

#include "core/helpers/transform_extensions.h"
#include "core/logging/logger.h"
#include "core/resources/resource_manager.h"

namespace Core {
namespace {

constexpr float ShortestInterval = 0.1f;
constexpr float ScaledFadeOutTime = 0.5f;

std::string KeyOf(const std::string& soundKey, std::optional<int> uid) {
    return uid ? fmt::format("{}_{}", soundKey, *uid) : soundKey;
}

} // namespace

AudioController::AudioController(const ResourceManager& resources, std::shared_ptr<const Engine::AudioMixerGroup> mixer,
                                 Settings settings)
    : _resources(resources), _mixer(std::move(mixer)), _settings(settings) {}

void AudioController::SetSounds(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        _loadedClips[name] = _resources.LoadResourcePreloaded<Engine::AudioClip>(name);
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
    wrapper.SetAnchor(options.Anchor);
    wrapper.Play(options.FadeInTime, _settings.UseFadeOutWithScaledTime ? ScaledFadeOutTime : 0);
}

void AudioController::StopSound(const std::string& soundKey, std::optional<int> uid) {
    if (const auto sources = _sources.find(KeyOf(soundKey, uid)); sources != _sources.end()) {
        for (const auto& wrapper : sources->second.Playing) {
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
    for (auto& [key, sources] : _sources) {
        for (const auto& wrapper : std::exchange(sources.Playing, {})) {
            wrapper->CustomUpdate(deltaTime);
            if (wrapper->Status() != AudioSourceWrapper::PlayStatus::Idle) {
                sources.Playing.push_back(wrapper);
            } else if (_settings.UsePooling) {
                sources.Free.push_back(wrapper);
            } else {
                Engine::Destroy(wrapper->GetObject());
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

bool AudioController::HoldsBack(const AudioSourceWrapper& newest, float minInterval) const {
    const double age = newest.SecondsSinceStartup();
    switch (_settings.SameSoundRules) {
    case ProcessingSameSoundRules::UseMinTimeInterval:
        return age < (minInterval < ShortestInterval ? newest.ClipLength() : minInterval);
    case ProcessingSameSoundRules::UseHalfOfPlayingTimeInterval:
        return age < newest.ClipLength() / 2;
    case ProcessingSameSoundRules::Ignore:
        return true;
    case ProcessingSameSoundRules::Play:
        break;
    }
    return false;
}

} // namespace Core
