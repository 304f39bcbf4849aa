/*
 * Builds the three players under one lasting object, advances them on each time provider update
 * and turns layer volumes into mixer levels. `Init` must run before the players are used, since
 * their handles are set there. Stored volumes come from the preferences and muting from `_muted`;
 * both meet in `SetVolume`, the one place that writes levels to the mixer.
 */
#include "core/sound/sound_manager.h"

#include "core/coroutines/coroutine_manager.h"
#include "core/helpers/transform_extensions.h"
#include "core/time/time_provider.h"
#include "engine/audio/audio_device.h"
#include "engine/scene/scenes.h"
#include "engine/system/preferences.h"

namespace Core {
namespace {

using TransformExtensions::CreateSceneObjectWithComponent;

// The enumerator's name is part of both the preference key, as in "VolumeMusic", and the mixer
// parameter, as in "MusicVolume", so renaming one loses the stored setting.
std::string TagOf(SoundManager::Layers layer) {
    return boost::describe::enum_to_string(layer, "");
}

} // namespace

SoundManager::SoundManager(const ResourceManager& resources, const CoroutineManager& coroutines)
    : _resources(resources), _coroutines(coroutines) {}

float SoundManager::GetVolume(Layers layer) const {
    return Engine::Preferences::GetFloat("Volume" + TagOf(layer), 1);
}

void SoundManager::SetVolume(Layers layer, float volume, bool saveToPrefs) {
    volume = Engine::Clamp01(volume);
    if (saveToPrefs) {
        Engine::Preferences::SetFloat("Volume" + TagOf(layer), volume);
    }
    const bool heard = volume > 0 && !GetMuted(layer);
    // Decibels from a linear volume: 1 gives 0, 0.5 about -6 and 0.1 gives -20. The logarithm of 0
    // is minus infinity, so zero takes the silence level instead, as does a muted layer.
    _mixer.SetFloat(TagOf(layer) + "Volume",
                    heard ? 20 * std::log10(volume) : Engine::AudioMixerGroup::SilenceDecibels);
}

void SoundManager::SetMuted(Layers layer, bool muted) {
    if (muted) {
        _muted.insert(layer);
    } else {
        _muted.erase(layer);
    }
    // Must follow the change to `_muted`, because `SetVolume` reads it; unmuting brings back the
    // stored volume.
    SetVolume(layer, GetVolume(layer), false);
}

void SoundManager::InitDefaultVolume() {
    for (const Layers layer : {Layers::Master, Layers::Music, Layers::Sounds, Layers::Ui, Layers::Fxs}) {
        SetVolume(layer, GetVolume(layer), false);
    }
}

void SoundManager::Init() {
    _container = &Engine::Object::Create("-SoundsManager");
    Engine::Scenes::KeepAcrossLoads(*_container);
    _music = &CreateSceneObjectWithComponent<MusicController>(*_container, "Music", _resources, _mixer.Group("Music"));
    _ui = &CreateSceneObjectWithComponent<AudioController>(*_container, "Ui", _resources, _mixer.Group("Ui"),
                                                           AudioController::Settings());
    _fxs =
        &CreateSceneObjectWithComponent<AudioController>(*_container, "Fxs", _resources, _mixer.Group("Fxs"),
                                                         AudioController::Settings{.UseFadeOutWithScaledTime = true});

    // Subscribed after the players are made, since the handler uses all three as soon as the
    // container is set.
    _coroutines.TimeProvider()->OnUpdate.Subscribe(_running.GetToken(), [this] { HandleFrameUpdate(); });
    Engine::AudioDevice::OnConfigurationChanged().Subscribe(_running.GetToken(), [this] { InitDefaultVolume(); });
}

void SoundManager::Uninit() {
    _running.Renew();
    if (_container) {
        _music->Uninit();
        _ui->Uninit();
        _fxs->Uninit();
    }
}

void SoundManager::HandleFrameUpdate() {
    if (_container) {
        const float deltaTime = _coroutines.TimeProvider()->DeltaTime();
        _music->CustomUpdate(deltaTime);
        _ui->CustomUpdate(deltaTime);
        _fxs->CustomUpdate(deltaTime);
    }
}

} // namespace Core
