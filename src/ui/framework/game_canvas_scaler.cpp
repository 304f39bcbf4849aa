/*
 * Scales a root canvas so that the reference resolution fits the window. Enabling finds the canvas
 * and applies the scale; disabling puts fixed values back.
 */
#include "ui/framework/game_canvas_scaler.h"

#include "engine/scene/component_registry.h"
#include "engine/system/window.h"
#include "engine/ui/canvas.h"

namespace Ui {

NERILO_REGISTER_COMPONENT(GameCanvasScaler)

float GameCanvasScaler::Scale() const {
    const Engine::Vector2 scales = Engine::Vector2(Engine::Window::Size()) / _referenceResolution;
    // The smaller ratio keeps the whole reference area visible: a 2000x1000 window over a
    // 1000x1000 reference gives 2 and 1, so the scale is 1.
    return std::min(scales.x, scales.y);
}

void GameCanvasScaler::SetScaleFactor(float scaleFactor) const {
    _canvas->SetScaleFactor(scaleFactor);
}

void GameCanvasScaler::SetReferencePixelsPerUnit(float referencePixelsPerUnit) const {
    _canvas->SetReferencePixelsPerUnit(referencePixelsPerUnit);
}

void GameCanvasScaler::OnEnabled() {
    _canvas = GetObject().FindComponent<Engine::Canvas>();
    Handle();
}

void GameCanvasScaler::OnDisabled() {
    if (_canvas) {
        SetScaleFactor(1);
        SetReferencePixelsPerUnit(100);
    }
}

void GameCanvasScaler::Handle() const {
    // A nested canvas is left alone, as is an object without one.
    if (_canvas && _canvas->IsRoot()) {
        SetScaleFactor(Scale());
        SetReferencePixelsPerUnit(static_cast<float>(_referencePixelsPerUnit));
    }
}

} // namespace Ui
