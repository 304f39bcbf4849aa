/*
 * Finds the two canvases once, at construction, and answers questions of size and position from
 * them, the window and the fixed reference resolution. Scale underlies GetPixelSize, while
 * ScreenToRect is the last step of both world point conversions. Nothing is cached but the canvas
 * handles, so a resized window shows in the next call.
 */
#include "ui/framework/ui_manager.h"

#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/system/window.h"
#include "engine/ui/canvas.h"
#include "ui/framework/game_canvas_scaler.h"

namespace Ui {
namespace {

using Engine::RectTransform;
using Engine::Vector2;

constexpr float ReferenceDpi = 300;

// Null if there is no such object or it has no canvas, so the scene has to be loaded before
// UiManager is constructed.
Engine::Canvas* FindCanvas(std::string_view name) {
    const Engine::Object* object = Engine::Scenes::FindByName(name);
    return object != nullptr ? object->FindComponent<Engine::Canvas>() : nullptr;
}

Vector2 ScreenSize() {
    return Engine::Window::Size();
}

} // namespace

UiManager::UiManager() : _effectsCanvas(FindCanvas("CanvasEffects")), _mainCanvas(FindCanvas("Canvas")) {}

void UiManager::SetEffectsCanvasActive(bool active) const {
    _effectsCanvas->GetObject().SetActive(active);
}

GameCanvasScaler& UiManager::Scaler() const {
    return _mainCanvas->GetObject().GetComponent<GameCanvasScaler>();
}

float UiManager::Scale() const {
    const Vector2 scales = ReferenceResolution / ScreenSize();
    // The larger ratio lets the reference fit both ways. On a 1080 x 2400 screen the ratios are
    // 1.5 and 1.2, so a pixel is 1.5 units and the screen spans 1620 x 3600 units.
    return std::max(scales.x, scales.y);
}

float UiManager::ScreenRatio() const {
    return ScreenSize().x / ScreenSize().y;
}

float UiManager::MultitouchMultiplier() const {
    const float dpi = Engine::Window::Dpi();
    // A density of 150 gives 2 and one of 600 gives 0.5. An unknown density, reported as zero or
    // less, gives 1.
    return dpi > 0 ? ReferenceDpi / dpi : 1;
}

glm::ivec2 UiManager::GetPixelSize(Vector2 size) const {
    // Rounds to the nearest pixel instead of cutting off: at a scale of 1.5, 100 units are 66.7
    // pixels and give 67.
    return {std::lrint(size.x / Scale()), std::lrint(size.y / Scale())};
}

void UiManager::ScaleToHeight(RectTransform& rect, float height) const {
    const Vector2 size = rect.Size();
    // 200 x 100 scaled to height 50 becomes 100 x 50. A rectangle of zero height has no
    // proportions, so it keeps its width and the division is avoided.
    rect.SetSizeDelta({size.y != 0 ? size.x * height / size.y : size.x, height});
}

void UiManager::ScaleToScreenHeight(RectTransform& rect) const {
    ScaleToHeight(rect, _mainCanvas->GetRectTransform().Size().y);
}

Vector2 UiManager::ScreenToRect(const RectTransform& targetTransform, Vector2 screenPoint) const {
    return targetTransform.ScreenToLocal(screenPoint);
}

Vector2 UiManager::WorldPointToCanvas(const Engine::Camera& camera, Engine::Vector3 position,
                                      const RectTransform& targetTransform) const {
    return ScreenToRect(targetTransform, camera.WorldToScreenPoint(position));
}

Vector2 UiManager::WorldPointToCanvasRestricted(const Engine::Camera& camera, Engine::Vector3 position,
                                                const RectTransform& targetTransform) const {
    const Vector2 screenPoint = camera.WorldToScreenPoint(position);
    // Clamped before the conversion, because the limits are in screen pixels and not in the
    // target's units.
    return ScreenToRect(targetTransform, glm::clamp(screenPoint, Vector2(0), ScreenSize()));
}

} // namespace Ui
