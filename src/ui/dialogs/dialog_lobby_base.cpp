/*
 * Closing goes to the lobby's controller, which closes all its dialogs, instead of the base's own
 * close.
 */
#include "ui/dialogs/dialog_lobby_base.h"

#include "core/injection/dependency_scope.h"
#include "view/world/lobby_dialogs_controller.h"

namespace Ui {

void DialogLobbyBase::HandleCloseClicked() {
    Core::DependencyScope::Game().Resolve<Game::FeaturesView::LobbyDialogsController>().CloseAllDialogs();
}

} // namespace Ui
