/*
 * Turns a value into a horizontal offset, with the vertical one held at 0. Values outside 0 to 1
 * go past the two offsets, as nothing clamps them.
 */
#include "ui/kit/effects/fake_parallax_mover.h"

#include "engine/scene/component_registry.h"

namespace Ui {

NERILO_REGISTER_COMPONENT(FakeParallaxMover)

void FakeParallaxMover::SetValue(float value) {
    _pivotTarget->SetAnchoredPosition({Engine::LerpUnclamped(_anchoredOffsetMin, _anchoredOffsetMax, value), 0});
}

} // namespace Ui
