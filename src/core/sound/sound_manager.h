#pragma once

#include "core/managers/base_manager.h"
#include "core/sound/audio_controller.h"
#include "core/sound/music_controller.h"
#include "engine/audio/audio_mixer.h"

#include <set>

namespace Core {

class CoroutineManager;

/// The game's three players, and the player's volume settings.
class SoundManager : public BaseManager {
public:
    /// `Sounds` is above `Ui` and `Fxs`, and `Master` above all.
    enum class Layers { Master, Music, Sounds, Ui, Fxs };
    BOOST_DESCRIBE_NESTED_ENUM(Layers, Master, Music, Sounds, Ui, Fxs)

    SoundManager(const ResourceManager& resources, const CoroutineManager& coroutines);

    MusicController& Music() const { return *_music; }
    AudioController& Ui() const { return *_ui; }
    AudioController& Fxs() const { return *_fxs; }

    /// The stored volume, from 0 to 1.
    float GetVolume(Layers layer) const;
    void SetVolume(Layers layer, float volume, bool saveToPrefs = true);
    /// Muting is never stored.
    bool GetMuted(Layers layer) const { return _muted.contains(layer); }
    void SetMuted(Layers layer, bool muted);
    /// Applies the stored volumes.
    void InitDefaultVolume();

protected:
    void Init() override;
    void Uninit() override;

private:
    void HandleFrameUpdate();

    const ResourceManager& _resources;
    const CoroutineManager& _coroutines;
    Engine::AudioMixer _mixer{"AudioMixer"};
    std::set<Layers> _muted;
    Engine::Handle<Engine::Object> _container;
    Engine::Handle<MusicController> _music;
    Engine::Handle<AudioController> _ui;
    Engine::Handle<AudioController> _fxs;
    Engine::Lifetime _running;
};

} // namespace Core
