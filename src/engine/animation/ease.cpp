/*
 * Computes easing curves from base functions that start slowly. `Evaluate` picks one, and `Out`
 * and `InOut` derive the other forms by mirroring it.
 */
#include "engine/animation/ease.h"

#include <cmath>
#include <numbers>

namespace Engine {
namespace {

using Curve = float (*)(float);

float Sine(float t) {
    return 1 - std::cos(t * std::numbers::pi_v<float> / 2);
}

float Quad(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

// Dips below 0 before it rises: at 0.5 it gives about -0.09, so whatever applies the result must
// bear values outside 0 to 1.
float Back(float t) {
    constexpr float Overshoot = 1.70158f;
    return t * t * ((Overshoot + 1) * t - Overshoot);
}

// Turns the curve about its middle: quad at 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
float Out(Curve in, float t) {
    return 1 - in(1 - t);
}

float InOut(Curve in, float t) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

} // namespace

float Evaluate(Ease ease, float share) {
    // Exactly 1, free of rounding, because `Tweens::To` compares with 1 to set its exact end
    // value.
    if (share >= 1) {
        return 1;
    }
    // clang-format off
    switch (ease) {
    case Ease::Linear: break;
    case Ease::InSine: return Sine(share);
    case Ease::OutSine: return Out(Sine, share);
    case Ease::InOutSine: return InOut(Sine, share);
    case Ease::InQuad: return Quad(share);
    case Ease::OutQuad: return Out(Quad, share);
    case Ease::InOutQuad: return InOut(Quad, share);
    case Ease::InCubic: return Cubic(share);
    case Ease::OutCubic: return Out(Cubic, share);
    case Ease::InOutCubic: return InOut(Cubic, share);
    case Ease::InBack: return Back(share);
    case Ease::OutBack: return Out(Back, share);
    }
    // clang-format on
    return share;
}

} // namespace Engine
