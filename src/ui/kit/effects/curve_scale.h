#pragma once

#include "engine/animation/curve.h"
#include "engine/scene/component.h"

namespace Ui {

/// Pulses its object's scale along a curve, once in every loop.
class CurveScale final : public Engine::Component {
private:
    void OnFrame() override;

    float _loopDuration = 1;
    float _animationDuration = 1;
    Engine::Vector3 _vectorFrom{1};
    Engine::Vector3 _vectorTo{1};
    Engine::Curve _curve;

    NERILO_FIELDS(CurveScale, Component, _loopDuration, _animationDuration, _vectorFrom, _vectorTo, _curve)
};

} // namespace Ui
