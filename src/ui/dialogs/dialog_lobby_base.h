#pragma once

#include "ui/dialogs/dialog_base.h"

namespace Ui {

/// One of the lobby's sheets. It closes through the `LobbyDialogsController`, which keeps at most one of them open.
class DialogLobbyBase : public DialogBase {
protected:
    void HandleCloseClicked() override;

    NERILO_FIELDS(DialogLobbyBase, DialogBase)
};

} // namespace Ui
