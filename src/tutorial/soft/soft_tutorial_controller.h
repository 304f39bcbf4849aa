#pragma once

#include "core/injection/owned.h"
#include "engine/base/routine.h"
#include "services/game_state/logic_managers.h"
#include "tutorial/soft/soft_tutorial_processor_base.h"

namespace Core {
class ProcessAggregator;
}

namespace Game::HardTutorials {

class HardTutorialController;
class TutorialPointerController;

/// Plays a hint when the player has not tapped for a while. The game has no hints yet, so no level initialises it.
class SoftTutorialController final : public AppSystems::ILevelViewController {
public:
    static constexpr float TutorialPointerAngle = 0;

    explicit SoftTutorialController(TutorialPointerController& tutorialPointerController)
        : _tutorialPointerController(tutorialPointerController) {}

    /// It starts with no processors.
    void Init() override;
    void Uninit() override;
    /// Of several that have something to do, the last added is played.
    void AddProcessor(std::unique_ptr<SoftTutorialProcessorBase> processor);

    /// These two show nothing: what a hint looks like is for the first hint to settle.
    void ShowPointerOnRect(Engine::RectTransform& /*rectTransform*/, bool /*useOverlayAsParent*/) {}
    void ShowPointerOnWorldTarget(Engine::Transform& /*target*/) {}
    void HidePointer();
    Engine::Routine WaitForTapAndHidePointer();

    void ResetCurrent(bool resetInterval);
    void ResetCooldown() { _cooldown = GetDefaultCooldown(); }
    static constexpr float GetDefaultCooldown() { return 100; }
    /// Whether a release that was no drag happened in this frame.
    static bool DetectTap();

private:
    Engine::Routine ProcessUpdateTutorials();
    bool TryChooseProcessor();
    Engine::Routine PlayCurrent();

    TutorialPointerController& _tutorialPointerController;
    HardTutorialController* _hardTutorialController = nullptr;
    std::vector<std::unique_ptr<SoftTutorialProcessorBase>> _softTutorialProcessors;
    SoftTutorialProcessorBase* _currentTutorialProcessor = nullptr;
    /// Seconds of idling left before a hint may start.
    float _cooldown = 0;
    Core::Owned<Core::ProcessAggregator> _processAggregator;
};

} // namespace Game::HardTutorials
