/*
 * Sets the label's text and subscribes the handler to the button's click event through the
 * widget's aggregator.
 */
#include "ui/kit/buttons/widget_dev_login_panel_button.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "ui/framework/view_support.h"

namespace Ui {

NERILO_REGISTER_COMPONENT(WidgetDevLoginPanelButton)

void WidgetDevLoginPanelButton::BuildView(std::string label, std::function<void()> onClick) {
    _label->SetText(std::move(label));
    _subscribeAggregator->ListenGameEvent(_button->OnClick, std::move(onClick));
}

} // namespace Ui
