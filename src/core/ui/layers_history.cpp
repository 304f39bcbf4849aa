/*
 * Keeps one list of shown elements for each layer name, newest at the back, and announces changes
 * through two events. Access by layer goes through `Elements`, which makes the list on first use
 * and drops destroyed views, so even a query can change the map. The searches over all layers are
 * const and do without that step. Listeners run after the list has changed, and so see the new
 * state.
 */
#include "core/ui/layers_history.h"

#include <ranges>

namespace Core {

void LayersHistory::AddHistory(const HistoryElement& element) {
    Elements(element.ShowOptions.Layer).push_back(element);
    OnAddHistory.Invoke(element);
}

void LayersHistory::RemoveHistory(const HistoryElement& element) {
    std::erase_if(Elements(element.ShowOptions.Layer),
                  [&](const HistoryElement& other) { return other.View == element.View; });
    OnRemoveHistory.Invoke();
    // The top view is looked up only after the listeners have run, so it reflects whatever they
    // opened or closed.
    if (WidgetBase* top = GetTopView()) {
        top->OnFocus();
    }
}

void LayersHistory::RemoveHistoryLayer(std::string_view layer, bool notifyHistoryListeners) {
    Elements(layer).clear();
    if (notifyHistoryListeners) {
        OnRemoveHistory.Invoke();
    }
}

LayerHistory LayersHistory::GetLayerHistory(std::string_view layer, Direction direction) {
    LayerHistory elements = Elements(layer);
    if (direction == Direction::FromTop) {
        std::ranges::reverse(elements);
    }
    return elements;
}

std::optional<HistoryElement> LayersHistory::GetHistoryElement(const WidgetBase& view) const {
    for (const auto& [layer, elements] : _historyLayersMap) {
        for (const HistoryElement& element : elements) {
            if (element.View == &view) {
                return element;
            }
        }
    }
    return std::nullopt;
}

WidgetBase* LayersHistory::GetTopView() const {
    for (const auto& [layer, elements] : _historyLayersMap | std::views::reverse) {
        if (!elements.empty()) {
            return elements.back().View.Get();
        }
    }
    return nullptr;
}

WidgetBase* LayersHistory::GetTopView(std::string_view layer) {
    const LayerHistory& elements = Elements(layer);
    return elements.empty() ? nullptr : elements.back().View.Get();
}

std::vector<Engine::Handle<WidgetBase>> LayersHistory::GetAllViews(std::string_view layer) {
    const auto views = Elements(layer) | std::views::transform(&HistoryElement::View);
    return {views.begin(), views.end()};
}

// Compares the exact dynamic type. `typeid` of a dereferenced null pointer would throw, hence the
// null check first.
bool LayersHistory::Holds(const HistoryElement& element, const std::type_info& type) {
    const WidgetBase* view = element.View.Get();
    return view != nullptr && typeid(*view) == type;
}

LayerHistory LayersHistory::ElementsBefore(const std::type_info& type, LayerHistory elements) {
    const auto first = std::ranges::find_if(elements, [&](const auto& element) { return Holds(element, type); });
    // Without a match the whole list goes: if the wanted type is third of four, the first two
    // remain, but if it is absent, none do.
    elements.erase(first != elements.end() ? first : elements.begin(), elements.end());
    return elements;
}

LayerHistory& LayersHistory::Elements(std::string_view layer) {
    LayerHistory& elements = _historyLayersMap[std::string(layer)];
    // A view that was destroyed with its scene is no longer shown.
    std::erase_if(elements, [](const HistoryElement& element) { return !element.View; });
    return elements;
}

} // namespace Core
