#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Engine {
class Canvas;
}

namespace Ui {

/// Keeps a root canvas at the largest scale at which the reference resolution fits on the screen.
class GameCanvasScaler final : public Engine::Component {
public:
    /// Pixels per canvas unit.
    float Scale() const;
    void SetReferenceResolution(Engine::Vector2 referenceResolution) { _referenceResolution = referenceResolution; }

    /// These two hold until the next frame.
    void SetScaleFactor(float scaleFactor) const;
    void SetReferencePixelsPerUnit(float referencePixelsPerUnit) const;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override { Handle(); }
    void Handle() const;

    Engine::Vector2 _referenceResolution{1920, 1080};
    int _referencePixelsPerUnit = 100;
    Engine::Handle<Engine::Canvas> _canvas;

    NERILO_FIELDS(GameCanvasScaler, Engine::Component, _referenceResolution, _referencePixelsPerUnit)
};

} // namespace Ui
