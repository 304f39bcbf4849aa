/*
 * Turns changes in the history into the placement of objects. A new element is first put in its
 * layer's root; then, as after a removal, the blocker, the fade and the visibility of the views
 * are worked out afresh from the whole history. That pass uses one list that runs from the topmost
 * view down across the layers. Clicks on the blocker go the other way, to the views as back
 * requests.
 */
#include "core/ui/strata_visualizer.h"

#include "core/helpers/transform_extensions.h"
#include "core/ui/back_pressed_processor.h"
#include "core/ui/strata_layer_collection.h"
#include "engine/ui/canvas.h"

#include <ranges>

namespace Core {
namespace {

/// Shows `cover` over the whole layer, just under `view`.
void PlaceUnder(Engine::Object& cover, const WidgetBase& view) {
    // The cover must share the view's parent before it can be ordered among its siblings.
    cover.SetParent(view.GetObject().Parent(), false);
    TransformExtensions::SetTransformAfterOrBefore(cover, view.GetObject(), true);
    Engine::RectTransform::Of(cover).Stretch();
    cover.SetActive(true);
}

// Goes down from the top: an element with `HidePrevious` stays visible itself but hides everything
// after it. If the second of three elements has the flag, the first two are shown and the third is
// hidden.
void UpdateHidings(const LayerHistory& elementsFromTop) {
    bool visible = true;
    for (const HistoryElement& element : elementsFromTop) {
        element.View->SetHideActiveState(visible);
        if (!visible && element.WidgetBackgroundFade) {
            element.WidgetBackgroundFade->GetObject().SetActive(false);
        }
        visible = visible && !element.ShowOptions.Has(ShowFlags::HidePrevious);
    }
}

} // namespace

StrataVisualizer::StrataVisualizer(StrataLayerCollection& layers, LayersHistory& history)
    : _layers(&layers), _history(history) {
    const Engine::Token token = _listening.GetToken();
    history.OnAddHistory.Subscribe(token, [this](const HistoryElement& element) { HandleAddHistory(element); });
    history.OnRemoveHistory.Subscribe(token, [this] { UndateBackgroundEffects(); });
    layers.GetInputBlocker().OnClick.Subscribe(token, [this] { HandleInputBlockerClick(); });
}

void StrataVisualizer::HandleAddHistory(const HistoryElement& element) {
    Engine::Object& view = element.View->GetObject();
    view.SetParent(_layers->GetRoot(element.ShowOptions.Layer), false);
    view.SetAsLastSibling();
    Engine::RectTransform& rect = element.View->GetRectTransform();
    // Clears any offset, scale or rotation left on the view, which may come from a pool and have
    // been used before.
    rect.SetAnchoredPosition(Engine::Vector2(0));
    rect.SetLocalScale(Engine::Vector3(1));
    rect.SetLocalRotation(Engine::NoRotation);
    for (Engine::Canvas* canvas : view.FindComponentsInChildren<Engine::Canvas>()) {
        if (canvas->OverridesSorting()) {
            canvas->SetSortingLayerName(std::string(element.ShowOptions.Layer));
        }
    }
    UndateBackgroundEffects();
}

void StrataVisualizer::HandleInputBlockerClick() {
    for (const DrawOrderSettings& layer : _layers->OrderSettings() | std::views::reverse) {
        for (const HistoryElement& element : _history.GetLayerHistory(layer.Layer, Direction::FromTop)) {
            const auto processor = element.View.As<IBackPressedProcessor>();
            if (processor && element.ShowOptions.Has(ShowFlags::BlockBackground | ShowFlags::BackgroundCloseable)) {
                processor->NotifyBackPressed();
                break;
            }
        }
    }
}

void StrataVisualizer::UndateBackgroundEffects() {
    const LayerHistory elements = ElementsFromTop();

    Engine::Object& blocker = _layers->GetInputBlocker().GetObject();
    const auto blocking = std::ranges::find_if(
        elements, [](const HistoryElement& element) { return element.ShowOptions.Has(ShowFlags::BlockBackground); });
    if (blocking != elements.end()) {
        PlaceUnder(blocker, *blocking->View);
    } else {
        blocker.SetActive(false);
    }

    const auto fading = std::ranges::find_if(
        elements, [](const HistoryElement& element) { return bool(element.WidgetBackgroundFade); });
    if (fading != elements.end()) {
        PlaceUnder(fading->WidgetBackgroundFade->GetObject(), *fading->View);
    }
    // Must run last, since it may have to switch off the fade that was just placed, when the view
    // above it is hidden by a higher one.
    UpdateHidings(elements);
}

LayerHistory StrataVisualizer::ElementsFromTop() const {
    LayerHistory elements;
    // Bottom first, since the history learns the order of the layers from the order in which they are named.
    for (const DrawOrderSettings& layer : _layers->OrderSettings()) {
        std::ranges::copy(_history.GetLayerHistory(layer.Layer), std::back_inserter(elements));
    }
    // The list was gathered with the bottom layer and the oldest element first, so reversing it
    // puts the top layer and its newest element first.
    std::ranges::reverse(elements);
    return elements;
}

} // namespace Core
