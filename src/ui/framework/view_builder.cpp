/*
 * Makes, presents and closes views through the UI factory, with dialogs also passing through the
 * animator's queues. A single dialog closes by way of the hide queue, while the layer functions go
 * to the factory directly and inform the animator afterwards.
 */
#include "ui/framework/view_builder.h"

#include "engine/ui/events/pointer_input_module.h"
#include "ui/framework/dialog_queue_animator.h"

namespace Ui {

// Gives CreateDialog the enumerators' names as text. One left out of this list would turn into an
// empty string there.
BOOST_DESCRIBE_ENUM(DialogFadeBackgroundType, FadeDefault, FadeDense, FadeGradient)

ViewBuilder::ViewBuilder(Core::UiFactory& uiFactory, DialogQueueAnimator& dialogQueueAnimator,
                         AppSystems::LocalizationManager& localization)
    : _localization(localization), _uiFactory(uiFactory), _dialogQueueAnimator(dialogQueueAnimator) {}

void ViewBuilder::CloseScreen(Engine::Handle<ScreenBase> screen) {
    if (screen) {
        _uiFactory.CloseView(*screen);
    }
}

void ViewBuilder::CloseDialog(Engine::Handle<DialogBase> dialog) {
    if (dialog) {
        // The callback may run frames later. It closes the view first, so listeners of
        // OnDialogClosed receive a dialog that is already closed.
        _dialogQueueAnimator.AddToHideQueue(*dialog, [this, &closing = *dialog] {
            _uiFactory.CloseView(closing);
            OnDialogClosed.Invoke(closing);
        });
    }
}

bool ViewBuilder::MayCloseByPress(const DialogBase& dialog) const {
    const Engine::EventSystem* events = Engine::EventSystem::Current();
    const auto* input =
        events != nullptr ? dynamic_cast<const Engine::PointerInputModule*>(events->CurrentInputModule()) : nullptr;
    // No event system, another kind of module and no release in progress all end as a null press,
    // which permits closing.
    const Engine::PointerEvent* press = input != nullptr ? input->Releasing() : nullptr;
    return press == nullptr || _dialogQueueAnimator.HasAppearedBefore(dialog, press->PressFrame);
}

void ViewBuilder::CloseWidget(Engine::Handle<Core::WidgetBase> widget) {
    // The IsInited check makes a second close do nothing.
    if (widget && widget->IsInited()) {
        _uiFactory.DisposeView(*widget);
    }
}

void ViewBuilder::CloseAllInLayer(std::string_view layer) {
    _uiFactory.CloseAllInLayer(layer, true);
    _dialogQueueAnimator.NotifyDialogsClosed();
}

// DialogOverScreen2 stays open here; CloseAllDialogsAndScreens closes it.
void ViewBuilder::CloseAllDialogs() {
    CloseAllInLayer(UiLayers::Dialog);
    CloseAllInLayer(UiLayers::DialogOverScreen1);
}

void ViewBuilder::CloseAllDialogsAndScreens() {
    CloseAllDialogs();
    for (const std::string_view layer : {UiLayers::DialogOverScreen2, UiLayers::ScreenOverlay,
                                         UiLayers::CurrenciesHeader, UiLayers::DevelopmentOverlay, UiLayers::Screen}) {
        CloseAllInLayer(layer);
    }
}

Engine::Handle<WidgetGameBase> ViewBuilder::GetTopView(std::string_view layer) const {
    // Looks at the top view alone: if that is not a WidgetGameBase the result is empty, even when
    // an older view would fit.
    auto* top = dynamic_cast<WidgetGameBase*>(_uiFactory.GetTopView(layer));
    return top != nullptr ? Core::UseHandle(*top) : nullptr;
}

Core::WidgetBase& ViewBuilder::CreateDialog(const Core::ViewDescription& description, const DialogStyle& style) {
    return _uiFactory.CreateDialog(description, style.ShowOptions, boost::describe::enum_to_string(style.Fade, ""));
}

void ViewBuilder::Present(const Engine::Handle<DialogBase>& dialog, DialogAnimationType animation) {
    // Empty if the dialog's use ended during its own BuildView; it is then neither queued nor
    // announced.
    if (dialog) {
        DialogBase& shown = *dialog;
        _dialogQueueAnimator.AddToShowQueue(shown, animation);
        shown.OnFocus();
        OnDialogOpened.Invoke(shown);
    }
}

} // namespace Ui
