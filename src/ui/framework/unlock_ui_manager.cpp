/*
 * Keeps the set of unlocked tags, either replaced whole without an event or extended by one tag
 * with an event.
 */
#include "ui/framework/unlock_ui_manager.h"

#include "tutorial/hard_tutorial_controller.h"

namespace Ui {

void UnlockUiManager::CalculateUnlockedUiTags(
    const Game::HardTutorials::HardTutorialController& hardTutorialController) {
    _unlockedUiTags = hardTutorialController.CalculateUnlockedUiTags();
}

void UnlockUiManager::HandleUnlockUiTutorialStep(Definitions::LockedUiTags uiToUnlock) {
    // Inserted first, so listeners asking CheckIsUiUnlocked already get true.
    _unlockedUiTags.insert(uiToUnlock);
    OnUIUnlocked.Invoke(uiToUnlock);
}

void UnlockUiManager::Uninit() {
    OnUIUnlocked.Clear();
    _unlockedUiTags.clear();
}

} // namespace Ui
