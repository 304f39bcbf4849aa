/*
 * Builds the header as its base does, then writes its name in the current language.
 */
#include "ui/kit/tabs/widget_tab_button_label.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "ui/framework/view_support.h"
#include "ui/kit/buttons/widget_button_marker.h"

namespace Ui {

NERILO_REGISTER_COMPONENT(WidgetTabButtonLabel)

void WidgetTabButtonLabel::BuildView(std::function<void()> onClick) {
    // This override replaces the base BuildView, so without this call the click would not be
    // wired.
    InitTabButton(std::move(onClick));
    _labelName->SetText(Localization->GetLabel(_localizationKey));
}

} // namespace Ui
