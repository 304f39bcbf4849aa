#pragma once

#include "core/managers/base_manager.h"
#include "engine/base/handle.h"
#include "engine/base/math.h"

namespace Engine {
class Camera;
class Canvas;
class RectTransform;
} // namespace Engine

namespace Ui {

class GameCanvasScaler;

/// Knows the scene's two canvases, "Canvas" and "CanvasEffects", and converts between world, screen and canvas.
class UiManager : public Core::BaseManager {
public:
    static constexpr Engine::Vector2 ReferenceResolution{1620, 2880};

    UiManager();

    Engine::Canvas& EffectsCanvas() const { return *_effectsCanvas; }
    void SetEffectsCanvasActive(bool active) const;
    GameCanvasScaler& Scaler() const;

    /// Canvas units per pixel.
    float Scale() const;
    /// Width over height.
    float ScreenRatio() const;
    /// Makes a pinch zoom alike on screens of any density.
    float MultitouchMultiplier() const;
    glm::ivec2 GetPixelSize(Engine::Vector2 size) const;

    /// Both keep the rectangle's proportions.
    void ScaleToHeight(Engine::RectTransform& rect, float height) const;
    void ScaleToScreenHeight(Engine::RectTransform& rect) const;

    /// These three give a point in the target's local space.
    Engine::Vector2 ScreenToRect(const Engine::RectTransform& targetTransform, Engine::Vector2 screenPoint) const;
    Engine::Vector2 WorldPointToCanvas(const Engine::Camera& camera, Engine::Vector3 position,
                                       const Engine::RectTransform& targetTransform) const;
    /// A point beyond the screen counts as on its edge.
    Engine::Vector2 WorldPointToCanvasRestricted(const Engine::Camera& camera, Engine::Vector3 position,
                                                 const Engine::RectTransform& targetTransform) const;

protected:
    void Init() override {}
    void Uninit() override {}

private:
    Engine::Handle<Engine::Canvas> _effectsCanvas;
    Engine::Handle<Engine::Canvas> _mainCanvas;
};

} // namespace Ui
