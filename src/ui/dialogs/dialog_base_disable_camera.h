#pragma once

#include "ui/dialogs/dialog_base.h"

namespace Ui {

/// A dialog that covers the whole scene, which is therefore not drawn while the dialog is fully open.
class DialogBaseDisableCamera : public DialogBase {
public:
    void OnShowAnimationCompleted() override;

protected:
    void HandleCloseClicked() override;
    void CustomUninit() override;

    NERILO_FIELDS(DialogBaseDisableCamera, DialogBase)
};

} // namespace Ui
