#pragma once

#include "core/events/game_event.h"
#include "core/ui/show_dialog_options.h"
#include "core/ui/widget_base.h"
#include "engine/base/ordered_map.h"

#include <optional>
#include <typeinfo>

namespace Core {

/// `FromTop` is newest first.
enum class Direction { FromTop, FromBottom };

/// One shown screen or dialog.
struct HistoryElement {
    Engine::Handle<WidgetBase> View;
    ShowDialogOptions ShowOptions;
    Engine::Handle<WidgetBackgroundFadeBase> WidgetBackgroundFade;
};

/// Oldest first.
using LayerHistory = std::vector<HistoryElement>;

/// What is shown in each layer. Its answers are copies, so views may open and close while one goes through them.
/// Where a `T` is asked for, its subclasses do not count.
class LayersHistory {
public:
    void AddHistory(const HistoryElement& element);
    /// The overall top view then gets the focus.
    void RemoveHistory(const HistoryElement& element);
    void RemoveHistoryLayer(std::string_view layer, bool notifyHistoryListeners);

    LayerHistory GetLayerHistory(std::string_view layer, Direction direction = Direction::FromBottom);
    std::optional<HistoryElement> GetHistoryElement(const WidgetBase& view) const;
    /// Searches the layers in the reverse of the order in which they were first named. Null if nothing is shown.
    WidgetBase* GetTopView() const;
    WidgetBase* GetTopView(std::string_view layer);
    /// Oldest first.
    std::vector<Engine::Handle<WidgetBase>> GetAllViews(std::string_view layer);

    template <typename T>
    std::vector<Engine::Handle<T>> GetAllViews(std::string_view layer, Direction direction) {
        std::vector<Engine::Handle<T>> views;
        for (const HistoryElement& element : GetLayerHistory(layer, direction)) {
            if (Holds(element, typeid(T))) {
                views.push_back(element.View.As<T>());
            }
        }
        return views;
    }

    /// The oldest `T`, if any.
    template <typename T>
    Engine::Handle<T> GetView(std::string_view layer) {
        const auto views = GetAllViews<T>(layer, Direction::FromBottom);
        return views.empty() ? nullptr : views.front();
    }

    /// The elements that come before the first `T`; none if there is no `T`.
    template <typename T>
    LayerHistory GetAllViewsBefore(std::string_view layer, Direction direction) {
        return ElementsBefore(typeid(T), GetLayerHistory(layer, direction));
    }

    GameEvent<const HistoryElement&> OnAddHistory;
    GameEvent<> OnRemoveHistory;

private:
    static bool Holds(const HistoryElement& element, const std::type_info& type);
    static LayerHistory ElementsBefore(const std::type_info& type, LayerHistory elements);
    LayerHistory& Elements(std::string_view layer);

    Engine::OrderedMap<std::string, LayerHistory> _historyLayersMap;
};

} // namespace Core
