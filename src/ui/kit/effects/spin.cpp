/*
 * Derives the angle from the unscaled clock afresh on each frame, so no rotation error builds up.
 */
#include "ui/kit/effects/spin.h"

#include "engine/base/time.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/transform.h"

namespace Ui {

NERILO_REGISTER_COMPONENT(Spin)

void Spin::OnFrame() {
    // At -30 degrees a second, 13 seconds give -390, which wraps to -30.
    const double degrees = std::fmod(Engine::Time::UnscaledElapsed() * _degreesPerSecond, 360);
    GetTransform().SetLocalRotation(Engine::FromEuler({0, 0, static_cast<float>(degrees)}));
}

} // namespace Ui
