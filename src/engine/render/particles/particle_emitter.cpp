/*
 * Works out an effect's births and looks by formula instead of by simulation. `CountDue` says how
 * many particles a span of time owes, `Spawn` draws the random values of one birth, and `Evaluate`
 * derives a particle's look from those values and its age. None of the three changes the emitter,
 * and the random draws come from the generator passed in, so equal settings and an equal generator
 * state give equal particles.
 */
#include "engine/render/particles/particle_emitter.h"

#include "engine/assets/field_reader.h"
#include "engine/base/random.h"
#include "engine/ui/sprite.h"

namespace Engine {
namespace {

constexpr float FullTurn = glm::two_pi<float>();

/// A curve through evenly spaced values; 1 if there are none.
float CurveAt(const std::vector<float>& values, float share) {
    if (values.empty()) {
        return 1;
    }
    // With the values 0, 1, 0 and a share of 0.75, the place is 1.5, which blends halfway from the
    // second value to the third and gives 0.5. At a share of 1 the place is the last index, so the
    // neighbour after it has to be clamped.
    const float place = Clamp01(share) * static_cast<float>(values.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    return Lerp(values[before], values[std::min(before + 1, values.size() - 1)], glm::fract(place));
}

} // namespace

FloatRange FloatRange::FromData(const DataNode& node, const FieldReader& reader) {
    const auto ends = reader.As<Vector2>(node);
    return {ends.x, ends.y};
}

float FloatRange::Draw(RandomGenerator& random) const {
    return random.Range(Min, Max);
}

float ParticleEmitter::CountDue(double from, double to, float distance, float period, bool loop) const {
    const auto burstsBefore = [&](double time) {
        // Counts the bursts strictly before a time, so one that falls exactly on a boundary
        // belongs to the span that starts there. With a delay of 0.5 and a period of 2, going from
        // 2.4 to 2.6 raises the count from 1 to 2: one burst. The period must be above 0.
        const double count = std::max(0.0, std::ceil((time - _delay) / period));
        return loop ? count : std::min(count, 1.0);
    };
    const double end = loop ? to : std::min<double>(to, _delay + period);
    const double running = std::max(0.0, end - std::max<double>(from, _delay));
    const double steady = running > 0 ? running * _rate + distance * _ratePerUnit : 0;
    return static_cast<float>((burstsBefore(to) - burstsBefore(from)) * _burst + steady);
}

Vector3 ParticleEmitter::DrawDirection(RandomGenerator& random) const {
    const float spread = glm::radians(_spread);
    if (_shape == EmitterShape::Fan) {
        return glm::angleAxis(random.Range(-spread, spread), Axis::Forward) * Normalized(_direction);
    }
    const float turn = random.Range(0.0f, FullTurn);
    if (_shape == EmitterShape::Ring) {
        return {std::cos(turn), 0, std::sin(turn)};
    }
    // Drawing the cosine evenly, not the angle, spreads directions evenly over the cap instead of
    // crowding them round its axis. A spread of 90 degrees gives half a sphere.
    const float along = random.Range(std::cos(spread), 1.0f);
    const float across = std::sqrt(std::max(0.0f, 1 - along * along));
    return LookRotation(_direction) * Vector3(across * std::cos(turn), across * std::sin(turn), along);
}

Particle ParticleEmitter::Spawn(RandomGenerator& random) const {
    const Vector3 direction = DrawDirection(random);
    const Vector3 scatter{random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f)};
    // `BornAt` is left for the caller to set. Initialisers run in the order written, so reordering
    // the draws changes what a given seed produces.
    return {.Lifetime = _lifetime.Draw(random),
            .Position = _offset + _area * scatter + direction * _radius.Draw(random),
            .Velocity = direction * _speed.Draw(random),
            .Size = _size.Draw(random),
            .Rotation = _rotation.Draw(random),
            .Spin = _spin.Draw(random),
            .FlipPhase = _flip != 0 ? random.Range(0.0f, FullTurn) : 0,
            .Tint = _colors.empty() ? Color() : _colors[random.Range(0, static_cast<int>(_colors.size()))]};
}

ParticleQuad ParticleEmitter::Evaluate(const Particle& particle, float age) const {
    // The distances that a unit of speed and a unit of acceleration have covered against the drag.
    const float coasted = _drag > 0 ? (1 - std::exp(-_drag * age)) / _drag : age;
    // Drag 2 at age 1 gives about 0.43 coasted and 0.28 fallen, against 1 and 0.5 without drag.
    // The separate case for no drag avoids dividing by 0.
    const float fallen = _drag > 0 ? (age - coasted) / _drag : age * age / 2;

    const float share = age / particle.Lifetime;
    const float halfWidth = particle.Size * CurveAt(_sizeOverLife, share) / 2;
    const float angle = glm::radians(particle.Rotation + particle.Spin * age);
    const Vector2 right = Vector2(std::cos(angle), std::sin(angle)) * halfWidth;
    constexpr float EdgeOn = 0.2f;
    // Flipping is shown by narrowing the width alone. The lower bound keeps a sliver visible when
    // the quad would be edge on.
    const float flipped = std::max(EdgeOn, std::abs(std::cos(particle.FlipPhase + _flip * age * FullTurn)));
    // `Up` is the unflipped `right` turned a quarter and scaled by the sprite's proportions. A 64
    // by 32 sprite of size 2, unrotated and with no size curve, has `Up` at (0, 0.5).
    return {.Picture = _sprite.get(),
            .Center = particle.Position + particle.Velocity * coasted + _gravity * fallen,
            .Right = right * flipped,
            .Up = Vector2(-right.y, right.x) * (_sprite->Size.y / _sprite->Size.x),
            .Tint = particle.Tint.WithAlpha(particle.Tint.A * CurveAt(_alphaOverLife, share)),
            .Nearer = _nearer,
            .Flat = _flat,
            .InWorldSpace = _worldSpace};
}

} // namespace Engine
