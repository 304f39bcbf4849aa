#include "engine/animation/tween.h"
#include "engine/scene/component_registry.h"

namespace Game::FeaturesView {

using namespace Engine;

/// Wobbles its object twice every few seconds, to catch the eye.
class ButtonVibration final : public Component {
    void OnCreated() override {
        constexpr float PauseSeconds = 5;
        Tweens::Wait(*this, PauseSeconds).Then(Wobble()).Then(Wobble()).SetLoops(-1);
    }

    Tween Wobble() const {
        constexpr float Degrees = 10;
        constexpr float Seconds = 0.25f;
        constexpr int Vibrato = 5;
        constexpr float Elasticity = 0.15f;
        return Tweens::PunchRotation(GetTransform(), Axis::Forward * Degrees, Seconds, Vibrato, Elasticity);
    }

    NERILO_FIELDS(ButtonVibration, Component)
};

/// Turns its object by the same Euler angles over and over, at an even pace.
class SimpleRotation final : public Component {
    void OnCreated() override {
        Tweens::RotateBy(GetTransform(), _rotationVector, _cycleTime).SetEase(Ease::Linear).SetLoops(-1).SetId(this);
    }

    float _cycleTime = 1;
    Vector3 _rotationVector{0};

    NERILO_FIELDS(SimpleRotation, Component, _cycleTime, _rotationVector)
};

NERILO_REGISTER_COMPONENT(ButtonVibration)
NERILO_REGISTER_COMPONENT(SimpleRotation)

} // namespace Game::FeaturesView
