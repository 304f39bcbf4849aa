#pragma once

#include "engine/ui/ui_component.h"

#include <string>
#include <vector>

namespace Engine {

/// The top of a tree of interface objects, which draw in tree order. A root canvas covers the screen; a nested one is
/// part of the canvas above it, and can take its objects out of that order.
class Canvas final : public UiPart<Canvas, &UiParts::OwnCanvas> {
public:
    /// The enabled canvases that are roots, oldest first.
    static std::vector<Canvas*> Roots();
    /// Names the sorting layers, bottom first. They outrank the sorting order, and all lie above a canvas with none.
    static void SetSortingLayers(std::vector<std::string> names);

    /// No canvas is above it, and it does not override the sorting, as only one that is meant to be nested does.
    bool IsRoot() const;

    /// Of a root: pixels per canvas unit.
    void SetScaleFactor(float scaleFactor);
    /// Of a root: scales the borders of sliced images; 100 leaves them as drawn.
    float ReferencePixelsPerUnit() const { return _referencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(float pixels) { _referencePixelsPerUnit = pixels; }
    /// Of a root: covers the screen as it is now.
    void FitToScreen();

    /// Such a canvas is sorted among the roots, and no mask above it clips it.
    bool OverridesSorting() const { return _overrideSorting; }
    void SetSortingLayerName(std::string name) { _sortingLayerName = std::move(name); }
    void RaiseAboveAll();
    /// Greater draws later.
    std::pair<int, int> SortingKey() const;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    /// When set, the scale factor is the largest at which this much fits on the screen.
    std::optional<Vector2> _referenceSize;
    float _scaleFactor = 1;
    float _referencePixelsPerUnit = 100;
    bool _overrideSorting = false;
    int _sortingOrder = 0;
    std::string _sortingLayerName;

    NERILO_FIELDS(Canvas, UiComponent, _referenceSize, _overrideSorting, _sortingOrder, _sortingLayerName)
};

} // namespace Engine
