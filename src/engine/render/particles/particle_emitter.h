#pragma once

#include "engine/assets/assets.h"
#include "engine/assets/fields.h"
#include "engine/base/math.h"

namespace Engine {

class FieldReader;
class RandomGenerator;
struct Sprite;

/// The values that a random draw can give. In content: one number, or [least, most].
struct FloatRange {
    static FloatRange FromData(const DataNode& node, const FieldReader& reader);
    float Draw(RandomGenerator& random) const;

    float Min = 0;
    float Max = 0;
};

/// A particle as it was born. Its whole life follows from this and its age, so nothing is simulated frame by frame.
struct Particle {
    double BornAt = 0;
    float Lifetime = 1;
    Vector3 Position{0};
    Vector3 Velocity{0};
    float Size = 1;
    float Rotation = 0;
    float Spin = 0;
    float FlipPhase = 0;
    Color Tint;
};

/// A particle as it looks at one moment.
struct ParticleQuad {
    const Sprite* Picture = nullptr;
    Vector3 Center{0};
    /// From the centre to the middles of its right and top edges, within the plane that it lies in.
    Vector2 Right{0};
    Vector2 Up{0};
    Color Tint;
    /// How far it is drawn towards the camera, to clear what stands round it; negative for behind.
    float Nearer = 0;
    bool Flat = false;
    bool InWorldSpace = false;
};

/// `Cone` and `Fan` scatter about the direction, the fan within the XY plane only; `Ring` sends particles outwards in
/// the XZ plane.
BOOST_DEFINE_ENUM_CLASS(EmitterShape, Cone, Fan, Ring)

/// One kind of particle in an effect: when and where they are born, and how they live. See docs/content.md.
class ParticleEmitter {
public:
    /// How many are due while the effect's time runs over [from, to) and its object moves so far. Need not be whole.
    float CountDue(double from, double to, float distance, float period, bool loop) const;
    Particle Spawn(RandomGenerator& random) const;
    ParticleQuad Evaluate(const Particle& particle, float age) const;

    float Delay() const { return _delay; }
    bool IsSteady() const { return _rate > 0; }
    bool InWorldSpace() const { return _worldSpace; }
    bool IsTinted() const { return _tinted; }
    bool HasSprite() const { return _sprite != nullptr; }
    void SetSprite(Asset<Sprite> sprite) { _sprite = std::move(sprite); }

private:
    Vector3 DrawDirection(RandomGenerator& random) const;

    Asset<Sprite> _sprite;
    float _burst = 0;
    float _rate = 0;
    float _ratePerUnit = 0;
    float _delay = 0;

    EmitterShape _shape = EmitterShape::Cone;
    Vector3 _direction = Axis::Up;
    float _spread = 0;
    FloatRange _radius;
    Vector3 _offset{0};
    Vector3 _area{0};
    bool _worldSpace = false;

    FloatRange _lifetime{1, 1};
    FloatRange _speed;
    Vector3 _gravity{0};
    float _drag = 0;
    FloatRange _rotation;
    FloatRange _spin;
    float _flip = 0;

    FloatRange _size{1, 1};
    std::vector<float> _sizeOverLife;
    std::vector<Color> _colors;
    std::vector<float> _alphaOverLife;
    bool _tinted = true;
    float _nearer = 0;
    bool _flat = false;

    BOOST_DESCRIBE_CLASS(ParticleEmitter, (), (), (),
                         (_sprite, _burst, _rate, _ratePerUnit, _delay, _shape, _direction, _spread, _radius, _offset,
                          _area, _worldSpace, _lifetime, _speed, _gravity, _drag, _rotation, _spin, _flip, _size,
                          _sizeOverLife, _colors, _alphaOverLife, _tinted, _nearer, _flat))
};

} // namespace Engine
