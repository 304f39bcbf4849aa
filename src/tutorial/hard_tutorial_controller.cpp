/*
 * Chooses which scripted line to run, plays it as a coroutine, and can skip lines instead of
 * playing them. The definitions supply the lines and their steps, and the save points in the
 * profile decide where a line goes on or whether it is finished. A started line is tracked through
 * its coroutine handle and skips through a shared mark, and either one keeps a new line from
 * starting.
 */
#include "tutorial/hard_tutorial_controller.h"

#include "core/coroutines/process_aggregator.h"
#include "core/injection/dependency_scope.h"
#include "definitions/constants_defs.h"
#include "definitions/definitions_holder.h"
#include "profile/main_game_part_data.h"
#include "services/context/game_part_context.h"
#include "tutorial/tutorial_fabric.h"
#include "tutorial/tutorial_line_processor.h"

#include <ranges>

namespace Game::HardTutorials {
namespace {

/// Keeps the processor alive for as long as its routine is.
Engine::Routine Play(std::shared_ptr<TutorialLineProcessor> processor, std::size_t index) {
    co_yield processor->ProcessTutorial(index);
}

} // namespace

HardTutorialController::HardTutorialController(TutorialPointerController& tutorialPointerController)
    : _tutorialPointerController(tutorialPointerController) {
    Core::DependencyScope::Game().Inject(_gamePartContext, _viewBuilder, _processAggregator);
}

bool HardTutorialController::TryStartTutorial(std::string_view lineGroupId) {
    if (InProgress() || !_skipInProgress.expired()) {
        return false;
    }
    for (const std::string& line : Defs().LinesGroup.at(lineGroupId).Lines) {
        const auto index = TryGetLastIndex(line);
        // The optional is tested, not the number, so a line that begins at step 0 still qualifies.
        // A line whose condition fails is passed over and the next in the group gets its chance.
        if (index && HardTutorialHelper::CheckCondition({line}, Defs().Lines.at(line).Condition.get())) {
            StartLine(line, *index);
            return true;
        }
    }
    return false;
}

void HardTutorialController::CancelCurrentTutorial() {
    // The handle is cleared before the call is made, so InProgress() is already false for anything
    // that runs during the unregistering.
    _processAggregator->UnregisterCoroutineProcessor(std::exchange(_tutorialProcessor, nullptr));
}

Engine::Routine HardTutorialController::SkipTutorialCoroutine() {
    const auto lines = Defs().Lines | std::views::keys;
    // This is a plain function, so BeginSkip() runs at the call and not when the routine is first
    // resumed. TryStartTutorial() therefore refuses from the moment the routine exists.
    return SkipLines({lines.begin(), lines.end()}, BeginSkip());
}

Engine::Routine HardTutorialController::SkipTutorialLine(std::string line) {
    return SkipLines({std::move(line)}, BeginSkip());
}

bool HardTutorialController::IsTutorialLinesCompleted(std::string_view lineGroupId) const {
    // A group without lines counts as completed.
    return std::ranges::all_of(Defs().LinesGroup.at(lineGroupId).Lines,
                               [this](const std::string& line) { return IsTutorialCompleted(line); });
}

bool HardTutorialController::IsTutorialCompleted(std::string_view lineId) const {
    const std::string* point = SavedPoint(lineId);
    return point != nullptr && *point == Definitions::HardTutorialLines::FinishPointId;
}

std::set<Definitions::LockedUiTags> HardTutorialController::CalculateUnlockedUiTags() const {
    std::set<Definitions::LockedUiTags> tags;
    for (const auto& [id, line] : Defs().Lines) {
        for (const auto& step : line.Steps) {
            const auto* unlock = dynamic_cast<const Definitions::UnlockUiTutorialStepDef*>(step.get());
            if (unlock != nullptr && IsTutorialCompleted(id)) {
                tags.insert(unlock->UiToUnlock);
            }
        }
    }
    return tags;
}

const Definitions::HardTutorialsDef& HardTutorialController::Defs() const {
    return _gamePartContext->Defs().HardTutorials;
}

const std::string* HardTutorialController::SavedPoint(std::string_view line) const {
    return _gamePartContext->Data().HardTutorial.LineSavePoints.TryGet(line);
}

// With steps [show, load point "p", hide] and "p" saved, the result is 1, so the line resumes at
// the load step itself. Without a saved point, or with one that no load step carries, it starts
// over at 0.
std::optional<std::size_t> HardTutorialController::TryGetLastIndex(std::string_view line) const {
    const auto& steps = Defs().Lines.at(line).Steps;
    if (IsTutorialCompleted(line)) {
        return std::nullopt;
    }
    const std::string* point = SavedPoint(line);
    for (std::size_t index = 0; point != nullptr && index < steps.size(); ++index) {
        const auto* load = dynamic_cast<const Definitions::LoadPointTutorialStepDef*>(steps[index].get());
        if (load != nullptr && load->PointId == *point) {
            return index;
        }
    }
    return 0;
}

void HardTutorialController::StartLine(const std::string& line, std::size_t index) {
    const auto processor =
        std::make_shared<TutorialLineProcessor>(TutorialContext{line}, Defs().Lines.at(line), *_viewBuilder);
    _tutorialProcessor = _processAggregator->RegisterCoroutine(Play(processor, index));
    // The subscription holds its own reference to the processor, so EndRun() can still be called
    // on it once the routine has let go of its own.
    _tutorialProcessor->OnComplete.Subscribe(_lifetime.GetToken(), [processor](auto&) { processor->EndRun(); });
    // Raised after the handle is stored, so that listeners find the line already registered.
    OnLineStarted.Invoke();
}

void HardTutorialController::CancelAndSkipAll() {
    // Cancelling leaves the save point alone, so the skip takes the interrupted line up from
    // there.
    CancelCurrentTutorial();
    _processAggregator->RegisterCoroutine(SkipTutorialCoroutine());
}

Engine::Routine HardTutorialController::SkipLines(std::vector<std::string> lines,
                                                  [[maybe_unused]] std::shared_ptr<void> skipInProgress) {
    for (const std::string& line : lines) {
        // The index is read when the line's turn comes, not when the skip was requested, so a line
        // finished in the meantime is left out.
        if (const auto index = TryGetLastIndex(line)) {
            TutorialLineProcessor processor({line}, Defs().Lines.at(line), *_viewBuilder);
            co_yield processor.SkipTutorial(*index);
        }
    }
}

std::shared_ptr<void> HardTutorialController::BeginSkip() {
    // Overlapping skips share one mark. If a second skip made its own and ended first, the weak
    // pointer would expire while the first was still running, and a line could start in the middle
    // of it.
    std::shared_ptr<void> mark = _skipInProgress.expired() ? std::make_shared<char>() : _skipInProgress.lock();
    _skipInProgress = mark;
    return mark;
}

} // namespace Game::HardTutorials
