#pragma once

#include "tutorial/hard_tutorial_dialog_controller.h"
#include "tutorial/tutorial_step_processor.h"

namespace Definitions {
struct TutorialLineDef;
}

namespace Game::HardTutorials {

/// One run or skip of one line: it walks the steps in order, from the given index on.
class TutorialLineProcessor {
public:
    TutorialLineProcessor(TutorialContext ctx, const Definitions::TutorialLineDef& line,
                          Ui::ViewBuilderManager& viewBuilder);

    Engine::Routine ProcessTutorial(std::size_t index);
    /// Applies only the steps' lasting effects.
    Engine::Routine SkipTutorial(std::size_t index);
    /// Clears the screen of the run. It must follow every run, whether that finished, failed or was cancelled.
    void EndRun();

    bool LineInProgress() const { return _lineInProgress; }

private:
    std::unique_ptr<ITutorialStepProcessor> ProcessorAt(std::size_t index);
    void ReportStep(int stepIndex, int ordinal) const;

    TutorialContext _ctx;
    const Definitions::TutorialLineDef& _line;
    HardTutorialDialogController _dialogController;
    bool _lineInProgress = false;
};

} // namespace Game::HardTutorials
