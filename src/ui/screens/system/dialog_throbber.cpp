/*
 * Shows a loading title, the localized default or the caller's own, which can be replaced later
 * through UpdateTitle.
 */
#include "ui/screens/system/dialog_throbber.h"

#include "engine/ui/label.h"
#include "ui/framework/view_support.h"

namespace Ui {

NERILO_REGISTER_COMPONENT(DialogThrobber)

void DialogThrobber::BuildView() {
    UpdateTitle(Localization->GetLabel("Common_Loading"));
}

void DialogThrobber::UpdateTitle(std::string title) {
    _labelLoadingTitle->SetText(std::move(title));
}

} // namespace Ui
