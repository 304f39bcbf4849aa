#pragma once

#include "core/events/game_event.h"
#include "engine/audio/audio_source.h"

namespace Core {

using Engine::SpatialSettings;

/// One audio source with linear fades, on an object of its own. Its controller advances it.
class AudioSourceWrapper final : public Engine::Component {
public:
    /// `Prepare`: asked to play, not yet heard playing.
    enum class PlayStatus { Idle, Prepare, Playing, Paused };
    enum class FadeStatus { None, FadeIn, FadeOut };

    /// On a new child of `parent`.
    static AudioSourceWrapper& Create(Engine::Object& parent, std::string name, Engine::Asset<Engine::AudioClip> clip,
                                      std::shared_ptr<const Engine::AudioMixerGroup> mixer);

    /// It starts silent and takes its volume at the next update, which comes before the source is first heard.
    /// With a fade-out time, it fades out once its length has passed in scaled time.
    void Play(float fadeInTime, float fadeOutTime);
    /// Also drops the listeners of `OnSourceCompleted`.
    void Stop();
    void Complete();
    void Pause();
    void Resume(float fadeInTime);
    /// The source plays on, silent, to its end.
    void StartFadeOut(float fadeOutTime);
    void FadeOutSound(float fadeTime) { StartFadeOut(fadeTime); }

    void SetLoop(bool loop) { _source->SetLoop(loop); }
    void SetVolume(float baseVolume);
    void SetSpatialSettings(const SpatialSettings& settings);
    /// What it follows; with none it stays at its parent.
    void SetAnchor(Engine::Handle<Engine::Transform> anchor);

    PlayStatus Status() const { return _status; }
    FadeStatus FadeState() const { return _fadeState; }
    float ClipLength() const;
    /// Real seconds since the last `Play`.
    double SecondsSinceStartup() const;

    void CustomUpdate(float deltaTime);

    GameEvent<> OnSourceCompleted;

private:
    void StartFadeIn(float fadeInTime);
    /// The share of the base volume.
    float AdvanceFade(float deltaTime);
    void FollowAnchor() const;

    Engine::Handle<Engine::AudioSource> _source;
    Engine::Handle<Engine::Transform> _anchor;
    float _volume = 1;
    float _fadeTimer = 0;
    float _fadeInTime = 0;
    float _fadeOutTime = 0;
    double _startupTime = 0;
    PlayStatus _status = PlayStatus::Idle;
    FadeStatus _fadeState = FadeStatus::None;
};

} // namespace Core
