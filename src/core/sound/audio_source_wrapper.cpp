/*
 * Drives one engine source through a small state machine: `Play` moves it to `Prepare`,
 * `CustomUpdate` to `Playing` once the source reports that it plays, and `Complete` or `Stop` back
 * to `Idle`. The source's volume is the base volume times the fade share, worked out at each
 * update while playing. Without calls to `CustomUpdate` a started source stays silent, since
 * `Play` sets its volume to zero.
 */
#include "core/sound/audio_source_wrapper.h"

#include "core/helpers/transform_extensions.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/time.h"

namespace Core {

AudioSourceWrapper& AudioSourceWrapper::Create(Engine::Object& parent, std::string name,
                                               Engine::Asset<Engine::AudioClip> clip,
                                               std::shared_ptr<const Engine::AudioMixerGroup> mixer) {
    auto& wrapper = TransformExtensions::CreateSceneObjectWithComponent<AudioSourceWrapper>(parent, std::move(name));
    wrapper._source = &wrapper.GetObject().AddComponent<Engine::AudioSource>(std::move(clip), std::move(mixer));
    return wrapper;
}

void AudioSourceWrapper::Play(float fadeInTime, float fadeOutTime) {
    _source->Play();
    _status = PlayStatus::Prepare;
    _startupTime = Engine::Time::UnscaledElapsed();
    _fadeOutTime = fadeOutTime;
    StartFadeIn(fadeInTime);
}

void AudioSourceWrapper::Stop() {
    _source->Stop();
    OnSourceCompleted.Clear();
    _status = PlayStatus::Idle;
    _fadeState = FadeStatus::None;
    _fadeInTime = _fadeOutTime = _fadeTimer = 0;
}

void AudioSourceWrapper::Complete() {
    // Listeners run first because `Stop` clears them; one that restarted this same wrapper would
    // see it stopped again right after.
    OnSourceCompleted.Invoke();
    Stop();
}

void AudioSourceWrapper::Pause() {
    if (_status == PlayStatus::Playing) {
        _source->SetPaused(true);
        _status = PlayStatus::Paused;
    }
}

void AudioSourceWrapper::Resume(float fadeInTime) {
    if (_status == PlayStatus::Paused) {
        _source->SetPaused(false);
        _status = PlayStatus::Playing;
        StartFadeIn(fadeInTime);
    }
}

void AudioSourceWrapper::StartFadeOut(float fadeOutTime) {
    _fadeOutTime = fadeOutTime;
    _fadeTimer = 0;
    _fadeState = FadeStatus::FadeOut;
}

void AudioSourceWrapper::SetVolume(float baseVolume) {
    _volume = Engine::Clamp01(baseVolume);
}

void AudioSourceWrapper::SetSpatialSettings(const SpatialSettings& settings) {
    _source->SetSpatialSettings(settings);
}

void AudioSourceWrapper::SetAnchor(Engine::Handle<Engine::Transform> anchor) {
    _anchor = std::move(anchor);
    FollowAnchor();
}

float AudioSourceWrapper::ClipLength() const {
    return _source->Clip().Length;
}

double AudioSourceWrapper::SecondsSinceStartup() const {
    return Engine::Time::UnscaledElapsed() - _startupTime;
}

void AudioSourceWrapper::CustomUpdate(float deltaTime) {
    if (_status == PlayStatus::Prepare) {
        if (_source->IsPlaying()) {
            // Goes on to the code below in the same update, so the volume rises from zero without
            // another frame's delay.
            _status = PlayStatus::Playing;
        } else if (SecondsSinceStartup() > ClipLength()) {
            // A source that has not reported playing within one clip length is given up, so that
            // it does not wait in `Prepare` forever.
            Complete();
        }
    }
    // Also leaves a paused sound alone, so its fade stands still until `Resume`.
    if (_status != PlayStatus::Playing) {
        return;
    }
    FollowAnchor();
    if (!_source->IsPlaying()) {
        Complete();
    } else if (const float volume = _volume * AdvanceFade(deltaTime); volume != _source->Volume()) {
        _source->SetVolume(volume);
    }
}

void AudioSourceWrapper::StartFadeIn(float fadeInTime) {
    _fadeInTime = fadeInTime;
    _fadeTimer = 0;
    // The source is first heard at the end of the frame, after the update that raises it.
    _source->SetVolume(0);
    if (fadeInTime > 0) {
        _fadeState = FadeStatus::FadeIn;
    }
}

float AudioSourceWrapper::AdvanceFade(float deltaTime) {
    if (_fadeState == FadeStatus::None) {
        // Elapsed real time is multiplied by the current scale: at scale 2 a 3 second clip starts
        // to fade after 1.5 real seconds. This update still returns 1; the fade shows from the
        // next one.
        if (_fadeOutTime > 0 && SecondsSinceStartup() * Engine::Time::TimeScale() > ClipLength()) {
            StartFadeOut(_fadeOutTime);
        }
        return 1;
    }
    _fadeTimer += deltaTime;
    const bool fadingIn = _fadeState == FadeStatus::FadeIn;
    const float duration = fadingIn ? _fadeInTime : _fadeOutTime;
    // A duration of zero counts as finished and is not divided by. With a duration of 2, a timer
    // at 0.5 gives 0.25 fading in and 0.75 fading out.
    const float progress = _fadeTimer < duration ? _fadeTimer / duration : 1;
    return fadingIn ? progress : 1 - progress;
}

void AudioSourceWrapper::FollowAnchor() const {
    if (_anchor) {
        GetTransform().SetPosition(_anchor->Position());
    } else {
        GetTransform().SetLocalPosition(Engine::Vector3(0));
    }
}

} // namespace Core
