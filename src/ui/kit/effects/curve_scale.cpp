/*
 * Works out the object's scale in every frame from the elapsed time alone, so objects with the
 * same settings pulse in step.
 */
#include "ui/kit/effects/curve_scale.h"

#include "engine/base/time.h"
#include "engine/scene/component_registry.h"

namespace Ui {

NERILO_REGISTER_COMPONENT(CurveScale)

void CurveScale::OnFrame() {
    const auto inLoop = static_cast<float>(std::fmod(Engine::Time::Elapsed(), _loopDuration));
    // With a loop of 3 and an animation of 2, an elapsed time of 7 gives 1, and the curve is read
    // at 0.5.
    GetTransform().SetLocalScale(Engine::Lerp(_vectorFrom, _vectorTo, _curve.Evaluate(inLoop / _animationDuration)));
}

} // namespace Ui
