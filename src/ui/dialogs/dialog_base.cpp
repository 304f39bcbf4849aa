#include "ui/dialogs/dialog_base.h"

#include "core/injection/dependency_scope.h"
#include "tutorial/hard_tutorial_controller.h"
#include "ui/framework/view_builder_manager.h"

namespace Ui {

bool DialogBase::NotifyBackPressed() {
    // Looked up now, since a dialog may be shown before the game has loaded and its instance may outlive a game part.
    const auto* tutorial = Core::DependencyScope::Game().TryResolve<Game::HardTutorials::HardTutorialController>();
    if (tutorial != nullptr && tutorial->InProgress()) {
        return false;
    }
    // A click beside the dialog comes this way too; one that it took from what lay there before is swallowed.
    if (_viewBuilder == nullptr || _viewBuilder->MayCloseByPress(*this)) {
        HandleBackPressed();
    }
    return true;
}

void DialogBase::HandleCloseButtonClicked() {
    if (_viewBuilder != nullptr && _viewBuilder->MayCloseByPress(*this)) {
        HandleCloseClicked();
    }
}

void DialogBase::HandleCloseClicked() {
    if (IsInited() && !std::exchange(_exitLocked, true)) {
        _viewBuilder->CloseDialog(this);
    }
}

} // namespace Ui
