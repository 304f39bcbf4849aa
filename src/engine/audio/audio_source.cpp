#include "engine/audio/audio_source.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_mixer.h"
#include "engine/base/time.h"
#include "engine/scene/scenes.h"

namespace Engine {

float SpatialSettings::GainAt(float distance) const {
    if (distance <= MinDistance) {
        return 1;
    }
    const float heard = RolloffMode == AudioRolloffMode::Linear ? 1 - InverseLerp(MinDistance, MaxDistance, distance)
                                                                : MinDistance / std::min(distance, MaxDistance);
    return Lerp(1.0f, heard, SpatialBlend);
}

AudioSource::AudioSource(Asset<AudioClip> clip, std::shared_ptr<const AudioMixerGroup> output)
    : _clip(std::move(clip)), _output(std::move(output)) {}

void AudioSource::Play() {
    Stop();
    _playing = true;
}

void AudioSource::Stop() {
    if (const auto channel = std::exchange(_channel, std::nullopt)) {
        AudioDevice::Release(*channel);
    }
    _playing = _paused = false;
    _silentSeconds = 0;
}

void AudioSource::SetPaused(bool paused) {
    _paused = paused;
    ApplyPause();
}

float AudioSource::Gain() const {
    float gain = _volume * _output->Gain();
    if (const Object* listener = _spatial.SpatialBlend > 0 ? Scenes::FindByTag("MainCamera") : nullptr) {
        gain *= _spatial.GainAt(glm::distance(listener->GetTransform().Position(), GetTransform().Position()));
    }
    return gain;
}

void AudioSource::OnPaused(bool paused) {
    _inBackground = paused;
    ApplyPause();
}

void AudioSource::OnLateFrame() {
    if (!IsPlaying() || _inBackground) {
        return;
    }
    if (!_clip->Samples) {
        _silentSeconds += Time::UnscaledDeltaTime();
        _playing = _loop || _silentSeconds < _clip->Length;
    } else if (!_channel) {
        _channel = AudioDevice::Play(*_clip->Samples, Gain(), _loop);
    } else if (AudioDevice::HasEnded(*_channel)) {
        Stop();
    } else {
        AudioDevice::SetGain(*_channel, Gain());
    }
}

void AudioSource::ApplyPause() const {
    if (_channel) {
        AudioDevice::SetPaused(*_channel, _paused || _inBackground);
    }
}

} // namespace Engine
