/*
 * Runs an effect's emitters in the late frame, turning the births that are due into stored
 * particles, which are evaluated only when something collects them. `_streams` matches `_emitters`
 * index by index. Two times are kept: `_clock` dates the particles and runs on after playing ends,
 * while `_playTime` restarts with each `Start` and decides what is due.
 */
#include "engine/render/particles/particle_system.h"

#include "engine/base/time.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/sprite.h"

namespace Engine {
namespace {

// An object that moves further than this in one frame was put there, and leaves no trail.
constexpr float LongestStep = 3;
constexpr std::size_t MostParticlesPerEmitter = 256;

} // namespace

NERILO_REGISTER_COMPONENT(ParticleSystem)

void ParticleSystem::OnFieldsRead() {
    // `CountDue` divides by the duration, and `Evaluate` reads the sprite's size without a check.
    if (_duration <= 0 || !std::ranges::all_of(_emitters, &ParticleEmitter::HasSprite)) {
        throw ContentException("\"{}\": ParticleSystem needs a duration above 0 and a sprite for every emitter",
                               GetObject().Path());
    }
    _streams.resize(_emitters.size());
}

void ParticleSystem::OnEnabled() {
    ActiveSet::OnEnabled();
    // Differs between effects and between moments, yet repeats from run to run.
    _random = RandomGenerator(static_cast<std::uint64_t>(Time::FrameCount()) << 16 | AllActive().size());
    if (_playOnEnable) {
        Start();
    }
}

void ParticleSystem::OnDisabled() {
    ActiveSet::OnDisabled();
    Clear();
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : GetObject().FindComponentsInChildren<ParticleSystem>()) {
        system->Start();
    }
}

void ParticleSystem::Reset() {
    for (ParticleSystem* system : GetObject().FindComponentsInChildren<ParticleSystem>()) {
        system->Clear();
    }
}

void ParticleSystem::Start() {
    _playing = true;
    _playTime = 0;
    // Forgetting the position keeps a move made between two plays from counting as distance
    // travelled.
    _lastPosition.reset();
    for (std::size_t index = 0; index < _streams.size(); ++index) {
        // A slow, steady emitter shows something from its first frame.
        _streams[index].Owed = _emitters[index].IsSteady() ? 1 : 0;
    }
}

void ParticleSystem::Clear() {
    _playing = false;
    for (Stream& stream : _streams) {
        stream.Particles.clear();
    }
}

void ParticleSystem::SetMainSprite(Asset<Sprite> sprite) {
    // An empty sprite is ignored, which keeps the rule that every emitter has one. Without any
    // emitter, `at` throws.
    if (sprite) {
        _emitters.at(0).SetSprite(std::move(sprite));
    }
}

void ParticleSystem::OnLateFrame() {
    // Advances even when nothing plays, so that particles still alive go on ageing and die.
    _clock += Time::DeltaTime();
    if (!_playing) {
        return;
    }
    const Vector3 position = GetTransform().Position();
    const float moved = glm::distance(_lastPosition.value_or(position), position);
    _lastPosition = position;
    const double from = std::exchange(_playTime, _playTime + Time::DeltaTime());

    // A loop plays on until it is cleared. Otherwise the effect lasts until its latest emitter is
    // through: with a duration of 1 and delays of 0 and 0.5, it stops in the first frame that
    // reaches 1.5.
    _playing = _loop;
    for (std::size_t index = 0; index < _streams.size(); ++index) {
        const ParticleEmitter& emitter = _emitters[index];
        Stream& stream = _streams[index];
        stream.Owed += emitter.CountDue(from, _playTime, moved <= LongestStep ? moved : 0, _duration, _loop);
        // The particle that `Start` grants a steady emitter waits here until the delay is over.
        if (stream.Owed >= 1 && _playTime >= emitter.Delay()) {
            Emit(emitter, stream);
        }
        _playing = _playing || _playTime < emitter.Delay() + _duration;
    }
}

void ParticleSystem::Emit(const ParticleEmitter& emitter, Stream& stream) {
    // The dead are removed only when births are due, so whoever reads the particles must check
    // `IsAlive`. Removal keeps the order, oldest first, and makes room below the limit.
    std::erase_if(stream.Particles, [this](const Particle& particle) { return !IsAlive(particle); });
    for (; stream.Owed >= 1 && stream.Particles.size() < MostParticlesPerEmitter; --stream.Owed) {
        Particle& particle = stream.Particles.emplace_back(emitter.Spawn(_random));
        particle.BornAt = _clock;
        if (emitter.IsTinted()) {
            particle.Tint = particle.Tint * _startColor;
        }
        // Converted once, at birth, so the object's later movement does not carry the particle
        // along. The 1 and 0 in the fourth place apply the object's translation to the position
        // but not to the velocity. Size follows the scale of the X axis alone.
        if (emitter.InWorldSpace()) {
            const Matrix4& toWorld = GetTransform().LocalToWorld();
            particle.Position = toWorld * Vector4(particle.Position, 1);
            particle.Velocity = toWorld * Vector4(particle.Velocity, 0);
            particle.Size *= glm::length(toWorld[0]);
        }
    }
    // Only the fraction carries over. Births that the limit held back are dropped, not postponed:
    // stopping with 5.3 owed leaves 0.3.
    stream.Owed = glm::fract(stream.Owed);
}

int ParticleSystem::ParticleCount() const {
    std::ptrdiff_t count = 0;
    for (const Stream& stream : _streams) {
        count += std::ranges::count_if(stream.Particles, [this](const Particle& each) { return IsAlive(each); });
    }
    return static_cast<int>(count);
}

void ParticleSystem::CollectQuads(std::vector<ParticleQuad>& quads) const {
    for (std::size_t index = 0; index < _streams.size(); ++index) {
        for (const Particle& particle : _streams[index].Particles) {
            if (IsAlive(particle)) {
                quads.push_back(_emitters[index].Evaluate(particle, static_cast<float>(_clock - particle.BornAt)));
            }
        }
    }
}

} // namespace Engine
