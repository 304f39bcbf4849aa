/*
 * Makes widgets from named pools and takes them back. Creation runs from `CreateUnmanagedView`
 * through `CreateView`, which initialises the widget, to `CreateDialog`, which also records it in
 * the history and so brings it on screen. Closing a recorded view runs through
 * `UninitHistoryElement`, which tears it down and returns it and its dynamic inner views to their
 * pools. Both ways of closing share `_closing`, which keeps a teardown that asks for its own view
 * to be closed from starting again.
 */
#include "core/ui/ui_factory.h"

#include "core/ui/ui_exceptions.h"
#include "core/ui/view_creator.h"
#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"

namespace Core {
namespace {

/// Inner views before their owners.
void CollectPooled(WidgetBase& widget, std::vector<Engine::Handle<WidgetBase>>& pooled) {
    for (const auto& inner : widget.InnerViews()) {
        if (inner) {
            CollectPooled(*inner, pooled);
        }
    }
    // An owner that is not dynamic is left out, yet its inner views are still searched. For a
    // dynamic view around a fixed one around another dynamic one, the result is the innermost,
    // then the outermost.
    if (widget.IsDynamicCreated()) {
        pooled.emplace_back(&widget);
    }
}

} // namespace

UiFactory::UiFactory(const IUiResourcesLoader& resourcesLoader, IViewCreator& viewCreator, LayersHistory& history)
    : _resourcesLoader(resourcesLoader), _viewCreator(viewCreator), _history(history) {}

WidgetBase& UiFactory::CreateUnmanagedView(const ViewDescription& description) {
    const std::string_view name = description.Name;
    if (name.empty()) {
        throw UiSystemException("Requested widget can not be null or empty");
    }
    // Once the widget has a pool, its template is not asked for again.
    const auto source = _viewCreator.ExistScenicPool(name) ? nullptr : _resourcesLoader.GetResource(name);
    WidgetBase* view = nullptr;
    try {
        if (source) {
            _viewCreator.RegisterViewCreator(name, source);
        }
        view = &_viewCreator.GetItemFromScenicPool(name);
    } catch (const std::exception&) {
        throw UiSystemException("Failed registry view creator. Widget name: {}", name);
    }
    if (!description.Accepts(*view)) {
        // The rejected instance goes back before the throw, or it would stay out of its pool with
        // no owner.
        _viewCreator.DisposeItem(*view);
        throw UiSystemException("Could not return resource name: {}. RequestedType: {}", name,
                                Engine::QualifiedName(description.Type));
    }
    return *view;
}

WidgetBase& UiFactory::CreateView(const ViewDescription& description, WidgetBase* parent, std::string_view layer) {
    WidgetBase& view = CreateUnmanagedView(description);
    view.Init(parent, layer, true, *this);
    return view;
}

WidgetBase& UiFactory::CreateDialog(const ViewDescription& description, const ShowDialogOptions& options,
                                    std::string_view backgroundName) {
    WidgetBase& view = CreateView(description, nullptr, options.Layer);
    HistoryElement element{&view, options};
    if (!backgroundName.empty()) {
        WidgetBase& fade =
            CreateView(ViewDescription::Of<WidgetBackgroundFadeBase>(backgroundName), &view, options.Layer);
        element.WidgetBackgroundFade = static_cast<WidgetBackgroundFadeBase*>(&fade);
    }
    // Recorded last, since listeners place the view at once and need the fade to be in the
    // element.
    _history.AddHistory(element);
    return view;
}

WidgetBase& UiFactory::CreateInnerView(WidgetBase* parent, const ViewDescription& description,
                                       Engine::Transform& pivot) {
    WidgetBase& view = CreateView(description, parent, "not used in widgets");
    view.GetObject().SetParent(&pivot.GetObject(), false);
    view.GetRectTransform().SetLocalScale(Engine::Vector3(1));
    view.GetRectTransform().SetAnchoredPosition(Engine::Vector2(0));
    return view;
}

void UiFactory::AddInnerView(WidgetBase* parent, WidgetBase& child) {
    child.Init(parent, {}, false, *this);
}

void UiFactory::CloseView(WidgetBase& view) {
    const auto element = _history.GetHistoryElement(view);
    // The view stays in the history until its teardown is over, so a nested request to close it
    // would still find it there.
    if (element && std::ranges::find(_closing, &view) == _closing.end()) {
        UninitHistoryElement(*element);
        _history.RemoveHistory(*element);
    }
}

void UiFactory::CloseTopInLayer(std::string_view layer) {
    if (WidgetBase* top = GetTopView(layer)) {
        CloseView(*top);
    }
}

std::vector<Engine::Handle<WidgetBase>> UiFactory::CloseAllInLayer(std::string_view layer,
                                                                   bool notifyHistoryListeners) {
    const LayerHistory elements = _history.GetLayerHistory(layer, Direction::FromTop);
    // The layer is emptied first, so that a view which a teardown opens stays on record.
    _history.RemoveHistoryLayer(layer, notifyHistoryListeners);
    std::vector<Engine::Handle<WidgetBase>> views;
    for (const HistoryElement& element : elements) {
        // A view whose teardown already runs further up the stack is neither torn down again nor
        // returned.
        if (std::ranges::find(_closing, element.View.Get()) == _closing.end()) {
            UninitHistoryElement(element);
            views.push_back(element.View);
        }
    }
    return views;
}

void UiFactory::DisposeView(WidgetBase& widget) {
    std::vector<Engine::Handle<WidgetBase>> pooled;
    CollectPooled(widget, pooled);
    // No pool gets a view back before its teardown is over, since that may itself ask the pool for one.
    widget.Uninit();
    for (const auto& view : pooled) {
        // A view that was destroyed meanwhile, or that is initialised at this point, does not go
        // to a pool.
        if (view && !view->IsInited()) {
            _viewCreator.DisposeItem(*view);
        }
    }
}

void UiFactory::UninitHistoryElement(const HistoryElement& element) {
    WidgetBase& view = *element.View;
    // Nested teardowns remove their own entries, so this view is the last one again when
    // `DisposeView` ends.
    _closing.push_back(&view);
    try {
        DisposeView(view);
    } catch (...) {
        // Removed on failure too, since a view left in the list would be skipped by later requests
        // to close it.
        _closing.pop_back();
        throw;
    }
    _closing.pop_back();
    // A view that was hidden under another is pooled visible.
    view.GetObject().SetActive(true);
}

} // namespace Core
