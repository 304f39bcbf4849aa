#pragma once

#include "core/coroutines/coroutine_processor.h"
#include "core/injection/owned.h"
#include "engine/base/routine.h"
#include "services/game_state/tutorial_state.h"

#include <optional>
#include <set>

namespace AppSystems {
class IGamePartContext;
}
namespace Core {
class ProcessAggregator;
}
namespace Definitions {
enum class LockedUiTags;
struct HardTutorialsDef;
} // namespace Definitions
namespace Ui {
class ViewBuilderManager;
}

namespace Game::HardTutorials {

class TutorialPointerController;

/// Runs the scripted tutorial, one line at a time, each from its last save point.
class HardTutorialController final : public AppSystems::ITutorialState {
public:
    explicit HardTutorialController(TutorialPointerController& tutorialPointerController);

    TutorialPointerController& TutorialPointer() const { return _tutorialPointerController; }
    bool InProgress() const override { return _tutorialProcessor && !_tutorialProcessor->IsCompleted(); }

    /// Starts the group's first line that is not finished. False if there is none, or a line or a skip is running.
    bool TryStartTutorial(std::string_view lineGroupId);
    /// Clears the screen of the running line, and leaves its save point as it is. The game part's teardown calls it
    /// too.
    void CancelCurrentTutorial();

    void CancelAndSkipAll();
    /// Skips every line.
    Engine::Routine SkipTutorialCoroutine();
    Engine::Routine SkipTutorialLine(std::string line);

    bool IsTutorialLinesCompleted(std::string_view lineGroupId) const;
    bool IsTutorialCompleted(std::string_view lineId) const;
    /// What the finished lines unlock.
    std::set<Definitions::LockedUiTags> CalculateUnlockedUiTags() const;

private:
    const Definitions::HardTutorialsDef& Defs() const;
    const std::string* SavedPoint(std::string_view line) const;
    /// The step to go on from; none for a finished line.
    std::optional<std::size_t> TryGetLastIndex(std::string_view line) const;
    void StartLine(const std::string& line, std::size_t index);
    Engine::Routine SkipLines(std::vector<std::string> lines, std::shared_ptr<void> skipInProgress);
    std::shared_ptr<void> BeginSkip();

    TutorialPointerController& _tutorialPointerController;
    AppSystems::IGamePartContext* _gamePartContext = nullptr;
    Ui::ViewBuilderManager* _viewBuilder = nullptr;
    Core::Owned<Core::ProcessAggregator> _processAggregator;
    Core::CoroutineHandle _tutorialProcessor;
    /// Held by every skip routine, so it expires when the last has ended or been dropped.
    std::weak_ptr<void> _skipInProgress;
    Engine::Lifetime _lifetime;
};

} // namespace Game::HardTutorials
