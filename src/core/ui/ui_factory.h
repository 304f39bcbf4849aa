#pragma once

#include "core/ui/layers_history.h"

namespace Core {

class IUiResourcesLoader;
class IViewCreator;

/// Which template to make a view from, and the class that its root must carry.
struct ViewDescription {
    template <typename View>
    static ViewDescription Of(std::string_view name) {
        return {name, typeid(View), [](const WidgetBase& view) { return dynamic_cast<const View*>(&view) != nullptr; }};
    }

    std::string_view Name;
    const std::type_info& Type;
    bool (*Accepts)(const WidgetBase& view);
};

/// Makes views from pooled templates, records screens and dialogs in the history, and closes them again.
class UiFactory {
public:
    UiFactory(const IUiResourcesLoader& resourcesLoader, IViewCreator& viewCreator, LayersHistory& history);

    /// An instance from the widget's pool, not initialised.
    WidgetBase& CreateUnmanagedView(const ViewDescription& description);
    WidgetBase& CreateView(const ViewDescription& description, WidgetBase* parent, std::string_view layer);
    /// A screen or a dialog, already in its layer. An empty `backgroundName` gives it no fade.
    WidgetBase& CreateDialog(const ViewDescription& description, const ShowDialogOptions& options,
                             std::string_view backgroundName);
    WidgetBase& CreateInnerView(WidgetBase* parent, const ViewDescription& description, Engine::Transform& pivot);
    /// Initialises a child that came with its parent's template.
    void AddInnerView(WidgetBase* parent, WidgetBase& child);

    /// The layer's newest view, or null.
    WidgetBase* GetTopView(std::string_view layer) const { return _history.GetTopView(layer); }

    /// The layer's oldest view that is a `T`, subclasses included; empty if there is none.
    template <typename T>
    Engine::Handle<T> TryGetViewOfType(std::string_view layer) const {
        for (const auto& view : _history.GetAllViews(layer)) {
            if (auto* match = dynamic_cast<T*>(view.Get())) {
                return UseHandle(*match);
            }
        }
        return nullptr;
    }

    /// A view that is in no layer is ignored, and so is an empty layer.
    void CloseView(WidgetBase& view);
    void CloseTopInLayer(std::string_view layer);
    /// Newest first, and no view gets the focus. Returns the views in that order.
    std::vector<Engine::Handle<WidgetBase>> CloseAllInLayer(std::string_view layer, bool notifyHistoryListeners);

    /// Closes the views that come before the first of exactly type `T`, and returns the oldest such view.
    template <typename T>
    Engine::Handle<T> CloseAll(std::string_view layer, Direction direction) {
        for (const HistoryElement& element : _history.GetAllViewsBefore<T>(layer, direction)) {
            CloseView(*element.View);
        }
        return _history.GetView<T>(layer);
    }

    /// Ends the widget's use, and returns it and its inner views, as far as they came from pools, to those.
    void DisposeView(WidgetBase& widget);

private:
    void UninitHistoryElement(const HistoryElement& element);

    const IUiResourcesLoader& _resourcesLoader;
    IViewCreator& _viewCreator;
    LayersHistory& _history;
    /// Views whose teardown is on the stack; it may well ask for them to be closed.
    std::vector<const WidgetBase*> _closing;
};

} // namespace Core
