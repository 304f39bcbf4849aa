/*
 * Keeps the shared list of enabled canvases, fits roots to the window and gives each canvas its
 * sorting key. Enabling adds a canvas to the list and disabling takes it out, so Roots only
 * filters the list and keeps its order. The layer names are shared too, and are looked up anew
 * whenever a key is asked for.
 */
#include "engine/ui/canvas.h"

#include "engine/scene/component_registry.h"
#include "engine/system/window.h"
#include "engine/ui/canvas_group.h"

namespace Engine {
namespace {

constexpr int Topmost = std::numeric_limits<int>::max();

std::vector<Canvas*> Enabled;
std::vector<std::string> SortingLayers;

} // namespace

NERILO_REGISTER_COMPONENT(Canvas)
NERILO_REGISTER_COMPONENT(CanvasGroup)

std::vector<Canvas*> Canvas::Roots() {
    std::vector<Canvas*> roots;
    std::ranges::copy_if(Enabled, std::back_inserter(roots), &Canvas::IsRoot);
    return roots;
}

void Canvas::SetSortingLayers(std::vector<std::string> names) {
    SortingLayers = std::move(names);
}

bool Canvas::IsRoot() const {
    const Object* parent = GetObject().Parent();
    return !_overrideSorting && (parent == nullptr || parent->FindComponentInParents<Canvas>() == nullptr);
}

void Canvas::SetScaleFactor(float scaleFactor) {
    // Zero and less are refused because FitToScreen divides by the factor. With a reference size,
    // that fit replaces the given factor at once.
    if (scaleFactor > 0 && std::exchange(_scaleFactor, scaleFactor) != scaleFactor && IsRoot()) {
        FitToScreen();
    }
}

void Canvas::FitToScreen() {
    const Vector2 screen = Window::Size();
    if (_referenceSize) {
        // A 1920 by 1080 screen over a reference of 960 by 720 gives 2 and 1.5; the smaller wins,
        // so the canvas becomes 1280 by 720 units.
        const Vector2 factors = screen / *_referenceSize;
        _scaleFactor = std::min(factors.x, factors.y);
    }
    RectTransform& rect = GetRectTransform();
    rect.SetAnchors(Vector2(0), Vector2(0));
    rect.SetPivot(Vector2(0.5f));
    rect.SetSizeDelta(screen / _scaleFactor);
    rect.SetLocalScale(Vector3(_scaleFactor));
    rect.SetPosition({screen / 2.0f, 0});
}

void Canvas::RaiseAboveAll() {
    _overrideSorting = !IsRoot();
    _sortingOrder = Topmost;
}

std::pair<int, int> Canvas::SortingKey() const {
    if (_sortingOrder == Topmost) {
        return {Topmost, Topmost};
    }
    const auto layer = std::ranges::find(SortingLayers, _sortingLayerName);
    // A name that is not in the list gets -1, which sorts below layer 0.
    return {layer != SortingLayers.end() ? static_cast<int>(layer - SortingLayers.begin()) : -1, _sortingOrder};
}

void Canvas::OnEnabled() {
    UiPart::OnEnabled();
    Enabled.push_back(this);
    if (IsRoot()) {
        FitToScreen();
    }
}

void Canvas::OnDisabled() {
    std::erase(Enabled, this);
    UiPart::OnDisabled();
}

} // namespace Engine
