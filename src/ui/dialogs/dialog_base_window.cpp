/*
 * The parts of `DialogBase` that deal with windows and close buttons. Each way of adding a close
 * button leads to `HandleCloseButtonClicked`, so the check on the press applies to all.
 */
#include "ui/dialogs/dialog_base.h"

#include "ui/framework/view_support.h"
#include "ui/kit/buttons/widget_button.h"
#include "ui/kit/widgets/widget_window.h"

namespace Ui {

WindowConfig DialogBase::GetCloseableConfig() {
    return WindowConfig().SetCloseClick([this] { HandleCloseButtonClicked(); });
}

WindowConfig DialogBase::GetNotCloseableConfig() {
    // No close click is set.
    return {};
}

void DialogBase::WrapWindow(const WindowConfig& windowConfig) {
    _wrapWindow = _viewBuilder->CreateWindowModal(this, GetTransform(), _container, windowConfig);
}

void DialogBase::AddCloseButton(const Engine::Handle<WidgetButton>& button) {
    _viewBuilder->AddInnerView(
        this, button, ButtonConfig::CreateNoSpriteChange().SetActiveClick([this] { HandleCloseButtonClicked(); }));
}

void DialogBase::SetDialogCloseButton(WidgetButton& closeButton) {
    // Starts from the button's present config and replaces only the click, so its face stays.
    closeButton.SetConfig(closeButton.Config().SetActiveClick([this] { HandleCloseButtonClicked(); }));
}

} // namespace Ui
