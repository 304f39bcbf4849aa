#pragma once

#include "engine/base/random.h"
#include "engine/render/particles/particle_emitter.h"
#include "engine/scene/active_set.h"

namespace Engine {

/// An effect made of sprites, from any number of emitters. Cameras draw it, unless it is on the UI layer, where a
/// `ParticleGraphic` beside it does. Switching it off clears it.
class ParticleSystem : public ActiveSet<ParticleSystem> {
public:
    /// These two also act on the systems below this one. `Play` starts over, and leaves living particles be.
    void Play();
    /// Back to before it played, with no particles.
    void Reset();

    bool IsPlaying() const { return _playing; }
    int ParticleCount() const;

    void SetStartColor(Color color) { _startColor = color; }
    /// Replaces the picture of the first emitter.
    void SetMainSprite(Asset<Sprite> sprite);

    /// Appends the living particles, emitter by emitter, oldest first.
    void CollectQuads(std::vector<ParticleQuad>& quads) const;

private:
    struct Stream {
        std::vector<Particle> Particles;
        /// The part of a particle that is due but not yet born.
        float Owed = 0;
    };

    void OnFieldsRead() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateFrame() override;

    void Start();
    void Clear();
    void Emit(const ParticleEmitter& emitter, Stream& stream);
    bool IsAlive(const Particle& particle) const { return _clock - particle.BornAt < particle.Lifetime; }

    std::vector<ParticleEmitter> _emitters;
    /// How long the emitters run, and the time between their bursts in a loop.
    float _duration = 1;
    bool _loop = false;
    bool _playOnEnable = true;
    Color _startColor;

    std::vector<Stream> _streams;
    RandomGenerator _random{0};
    bool _playing = false;
    double _clock = 0;
    double _playTime = 0;
    std::optional<Vector3> _lastPosition;

    NERILO_FIELDS(ParticleSystem, Component, _emitters, _duration, _loop, _playOnEnable, _startColor)
};

} // namespace Engine
