#pragma once

#include "engine/ui/rect_transform.h"

namespace Ui {

/// Slides a backdrop sideways between two offsets, to follow a scroll position.
class FakeParallaxMover final : public Engine::Component {
public:
    void SetValue(float value);

private:
    Engine::Handle<Engine::RectTransform> _pivotTarget;
    float _anchoredOffsetMin = 0;
    float _anchoredOffsetMax = 0;

    NERILO_FIELDS(FakeParallaxMover, Component, _pivotTarget, _anchoredOffsetMin, _anchoredOffsetMax)
};

} // namespace Ui
