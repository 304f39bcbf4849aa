#pragma once

#include "core/managers/base_manager.h"
#include "core/ui/ui_factory.h"
#include "ui/dialogs/dialog_base.h"
#include "ui/framework/dialog_styles.h"
#include "ui/screens/screen_base.h"

namespace Ui {

class DialogQueueAnimator;

/// The recipes by which every view is made and closed. A view is taken from its pool, initialised, and given the
/// arguments through its `BuildView`. The handle that comes back reads as empty once that use of the view has ended.
class ViewBuilder : public Core::BaseManager {
public:
    ViewBuilder(Core::UiFactory& uiFactory, DialogQueueAnimator& dialogQueueAnimator,
                AppSystems::LocalizationManager& localization);

    template <typename View, typename... Args>
    Engine::Handle<View> ShowScreen(std::string_view name, const Core::ShowDialogOptions& options,
                                    Args&&... arguments) {
        Core::WidgetBase& made = _uiFactory.CreateDialog(Core::ViewDescription::Of<View>(name), options, {});
        const Engine::Handle<View> screen = Build(static_cast<View&>(made), std::forward<Args>(arguments)...);
        if (screen) {
            made.OnFocus();
        }
        return screen;
    }

    /// Every call shows a new one.
    template <typename View, typename... Args>
    Engine::Handle<View> ShowDialog(std::string_view name, const DialogStyle& style, Args&&... arguments) {
        Core::WidgetBase& made = CreateDialog(Core::ViewDescription::Of<View>(name), style);
        const Engine::Handle<View> dialog = Build(static_cast<View&>(made), std::forward<Args>(arguments)...);
        Present(dialog, style.Animation);
        return dialog;
    }

    /// A widget from its own template, under `pivot`. One with no parent must be closed with `CloseWidget`.
    template <typename View, typename... Args>
    Engine::Handle<View> CreateWidget(std::string_view name, WidgetGameBase* parent, Engine::Transform& pivot,
                                      Args&&... arguments) {
        Core::WidgetBase& made = _uiFactory.CreateInnerView(parent, Core::ViewDescription::Of<View>(name), pivot);
        return Build(static_cast<View&>(made), std::forward<Args>(arguments)...);
    }

    /// A widget that came with its parent's template.
    template <typename View, typename... Args>
    Engine::Handle<View> AddInnerView(WidgetGameBase* parent, const Engine::Handle<View>& child, Args&&... arguments) {
        _uiFactory.AddInnerView(parent, *child);
        return Build(*child, std::forward<Args>(arguments)...);
    }

    /// These three ignore an empty handle, and a view that is closed or closing.
    void CloseScreen(Engine::Handle<ScreenBase> screen);
    /// It closes, and `OnDialogClosed` is raised, when its hide animation is over; never inside this call.
    void CloseDialog(Engine::Handle<DialogBase> dialog);
    void CloseWidget(Engine::Handle<Core::WidgetBase> widget);

    /// False for a press that began before the dialog had finished appearing (it was meant for what lay there before,
    /// as the second press of a double click that opened the dialog), and while the dialog waits for its turn. True
    /// when no press is ending now, as for the back key.
    bool MayCloseByPress(const DialogBase& dialog) const;

    /// These three close at once, with no animation and no `OnDialogClosed`.
    void CloseAllInLayer(std::string_view layer);
    void CloseAllDialogs();
    /// Leaves the tooltips and everything from the loader up, but for the development overlay.
    void CloseAllDialogsAndScreens();

    /// The layer's newest view; empty if it has none.
    Engine::Handle<WidgetGameBase> GetTopView(std::string_view layer) const;

    /// The layer's oldest view that is a `T`; empty if it has none.
    template <typename T>
    Engine::Handle<T> TryGetViewOfType(std::string_view layer) const {
        return _uiFactory.TryGetViewOfType<T>(layer);
    }

    Core::GameEvent<DialogBase&> OnDialogOpened;
    Core::GameEvent<DialogBase&> OnDialogClosed;

protected:
    void Init() override {}
    void Uninit() override {}

    AppSystems::LocalizationManager& _localization;

private:
    template <typename View, typename... Args>
    static Engine::Handle<View> Build(View& view, Args&&... arguments) {
        Engine::Handle<View> use = Core::UseHandle(view);
        view.BuildView(std::forward<Args>(arguments)...);
        return use;
    }

    Core::WidgetBase& CreateDialog(const Core::ViewDescription& description, const DialogStyle& style);
    void Present(const Engine::Handle<DialogBase>& dialog, DialogAnimationType animation);

    Core::UiFactory& _uiFactory;
    DialogQueueAnimator& _dialogQueueAnimator;
};

} // namespace Ui
