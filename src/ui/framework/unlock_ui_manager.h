#pragma once

#include "core/events/game_event.h"
#include "core/managers/base_manager.h"
#include "definitions/common_defs.h"

#include <set>

namespace Game::HardTutorials {
class HardTutorialController;
}

namespace Ui {

/// The parts of the interface that the tutorial has unlocked.
class UnlockUiManager : public Core::BaseManager {
public:
    /// From the tutorial lines that are finished.
    void CalculateUnlockedUiTags(const Game::HardTutorials::HardTutorialController& hardTutorialController);
    void HandleUnlockUiTutorialStep(Definitions::LockedUiTags uiToUnlock);
    bool CheckIsUiUnlocked(Definitions::LockedUiTags tag) const { return _unlockedUiTags.contains(tag); }

    Core::GameEvent<Definitions::LockedUiTags> OnUIUnlocked;

protected:
    void Init() override {}
    void Uninit() override;

private:
    std::set<Definitions::LockedUiTags> _unlockedUiTags;
};

} // namespace Ui
