#pragma once

#include "engine/assets/assets.h"
#include "engine/scene/component.h"

#include <optional>

namespace Engine {

struct AudioClip;
struct AudioMixerGroup;

enum class AudioRolloffMode { Logarithmic, Linear };

/// How a source fades with its distance from the main camera.
struct SpatialSettings {
    static SpatialSettings None() { return {}; }

    float GainAt(float distance) const;

    /// 0 is heard alike everywhere; 1 depends on the distance alone.
    float SpatialBlend = 0;
    float MinDistance = 7;
    float MaxDistance = 30;
    /// Kept, but without effect: the mixer does not change pitch.
    float Doppler = 0;
    AudioRolloffMode RolloffMode = AudioRolloffMode::Linear;
};

/// Plays one clip through a mixer group, in real time. It holds still while the game is in the background.
class AudioSource final : public Component {
public:
    AudioSource(Asset<AudioClip> clip, std::shared_ptr<const AudioMixerGroup> output);

    const AudioClip& Clip() const { return *_clip; }

    /// From the start. It is first heard at the end of the frame, at the volume that it has by then.
    void Play();
    void Stop();
    /// Before `Play`. The device then joins the clip's end to its start, with no gap.
    void SetLoop(bool loop) { _loop = loop; }
    void SetPaused(bool paused);
    /// False while paused, and once the clip is over.
    bool IsPlaying() const { return _playing && !_paused; }

    float Volume() const { return _volume; }
    void SetVolume(float volume) { _volume = volume; }
    void SetSpatialSettings(const SpatialSettings& settings) { _spatial = settings; }
    /// What is heard of it: the volume, after the mixer and the distance.
    float Gain() const;

private:
    void OnDisabled() override { Stop(); }
    void OnPaused(bool paused) override;
    void OnLateFrame() override;
    void ApplyPause() const;

    Asset<AudioClip> _clip;
    std::shared_ptr<const AudioMixerGroup> _output;
    SpatialSettings _spatial;
    float _volume = 1;
    bool _loop = false;
    bool _playing = false;
    bool _paused = false;
    bool _inBackground = false;
    std::optional<int> _channel;
    /// Counted only where no device tells when the clip is over.
    double _silentSeconds = 0;
};

} // namespace Engine
