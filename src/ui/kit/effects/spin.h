#pragma once

#include "engine/scene/component.h"

namespace Ui {

/// Turns its object for ever, in real time: spinners, and the rays behind a prize.
class Spin final : public Engine::Component {
private:
    void OnFrame() override;

    /// Anticlockwise.
    float _degreesPerSecond = -30;

    NERILO_FIELDS(Spin, Engine::Component, _degreesPerSecond)
};

} // namespace Ui
