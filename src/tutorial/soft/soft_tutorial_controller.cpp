/*
 * Waits for the player to be idle and then plays a hint supplied by one of the registered
 * processors. Init() starts an endless coroutine that counts a cooldown down frame by frame,
 * restarts it on a tap, and at zero asks the processors for actions. The chosen hint is played to
 * its end inside that same coroutine, so hints never overlap, and the cooldown then starts afresh.
 * While a scripted line is in progress the countdown stands still.
 */
#include "tutorial/soft/soft_tutorial_controller.h"

#include "core/coroutines/process_aggregator.h"
#include "core/injection/dependency_scope.h"
#include "engine/base/time.h"
#include "tutorial/hard_tutorial_controller.h"
#include "tutorial/soft/tutorial_pointer_controller.h"
#include "ui/framework/smart_multitouch_input_module.h"

namespace Game::HardTutorials {

using Engine::Routine;

void SoftTutorialController::Init() {
    Core::DependencyScope::Game().Inject(_hardTutorialController, _processAggregator);
    _currentTutorialProcessor = nullptr;
    // Processors added before this call are dropped, so AddProcessor() has to come after it.
    _softTutorialProcessors.clear();
    _processAggregator->RegisterCoroutine(ProcessUpdateTutorials());
}

void SoftTutorialController::Uninit() {
    _processAggregator->Uninit();
}

void SoftTutorialController::AddProcessor(std::unique_ptr<SoftTutorialProcessorBase> processor) {
    _softTutorialProcessors.push_back(std::move(processor));
}

void SoftTutorialController::HidePointer() {
    _tutorialPointerController.HideTutorialPointer(TutorialPointerPriorityType::SoftTutorial);
}

Routine SoftTutorialController::WaitForTapAndHidePointer() {
    // Yielding before the first check keeps a tap from the current frame from dismissing a pointer
    // that was only just requested.
    do {
        co_yield Engine::NextFrame;
    } while (!DetectTap());
    HidePointer();
}

void SoftTutorialController::ResetCurrent(bool resetInterval) {
    HidePointer();
    _currentTutorialProcessor = nullptr;
    if (resetInterval) {
        ResetCooldown();
    }
}

bool SoftTutorialController::DetectTap() {
    const auto* input = Ui::SmartMultitouchInputModule::Current();
    return input != nullptr && input->ClickCountCurrentFrame() > 0;
}

Routine SoftTutorialController::ProcessUpdateTutorials() {
    ResetCooldown();
    while (true) {
        if (!_hardTutorialController->InProgress()) {
            if (DetectTap()) {
                ResetCooldown();
            } else if (_cooldown <= 0 && TryChooseProcessor()) {
                co_yield PlayCurrent();
                // Clearing the current processor matters as much as the cooldown:
                // TryChooseProcessor() reports success whenever one is set, even if none has
                // anything to do.
                ResetCurrent(true);
            }
            // Clamped at zero: with 0.01 left and a frame of 0.02 seconds it becomes 0, and stays
            // there until a processor has a hint or the player taps.
            _cooldown = std::max(0.0f, _cooldown - Engine::Time::DeltaTime());
        }
        co_yield Engine::NextFrame;
    }
}

bool SoftTutorialController::TryChooseProcessor() {
    for (const auto& processor : _softTutorialProcessors) {
        // An empty list or a null first action means nothing to do. The loop does not stop at a
        // match, which is how the last added processor wins.
        if (const auto actions = processor->GetNextAction(); !actions.empty() && actions.front()) {
            _currentTutorialProcessor = processor.get();
        }
    }
    return _currentTutorialProcessor != nullptr;
}

Routine SoftTutorialController::PlayCurrent() {
    // The actions are asked for again instead of being passed on from the choice, so they may
    // differ from it; an empty list just ends the hint. The local copy keeps them alive across the
    // waits.
    const auto actions = _currentTutorialProcessor->GetNextAction();
    // A scripted line that starts meanwhile cuts the waits short, but the rest of the sequence still runs.
    for (const auto& action : actions) {
        if (!action) {
            co_return;
        }
        if (const auto* show = dynamic_cast<const ShowPointerSoftTutorialAction*>(action.get())) {
            // A target that has gone meanwhile has nothing to point at.
            if (show->TargetType == SoftTutorialTargetType::Rect && show->TargetRect) {
                ShowPointerOnRect(*show->TargetRect, show->UseOverlayAsParent);
            } else if (show->TargetType == SoftTutorialTargetType::World && show->TargetWorld) {
                ShowPointerOnWorldTarget(*show->TargetWorld);
            }
            co_yield WaitForTapAndHidePointer();
        } else if (const auto* wait = dynamic_cast<const WaitForSecondsSoftTutorialAction*>(action.get())) {
            const std::function<bool()> isCutShort = [this] { return _hardTutorialController->InProgress(); };
            // With 5 seconds to wait and a scripted line starting after 2, the wait ends at about
            // 2.
            co_yield Core::CoroutineSystemWaitForSecondsOrUntil(wait->Seconds, isCutShort);
        }
    }
}

} // namespace Game::HardTutorials
