/*
 * Walks a line's steps one at a time: it makes a processor, lets its routine finish, then goes on
 * to the next. A run sets up the dialogs and relies on EndRun to take them down and clear the
 * progress flag. A skip leaves the dialogs alone, reports nothing and clears the flag itself.
 */
#include "tutorial/tutorial_line_processor.h"

#include "core/injection/dependency_scope.h"
#include "definitions/tutorial_defs.h"
#include "services/analytics/analytics_event_manager.h"
#include "tutorial/tutorial_fabric.h"
#include "ui/framework/smart_multitouch_input_module.h"

namespace Game::HardTutorials {

TutorialLineProcessor::TutorialLineProcessor(TutorialContext ctx, const Definitions::TutorialLineDef& line,
                                             Ui::ViewBuilderManager& viewBuilder)
    : _ctx(std::move(ctx)), _line(line), _dialogController(viewBuilder) {}

Engine::Routine TutorialLineProcessor::ProcessTutorial(std::size_t index) {
    _lineInProgress = true;
    _dialogController.Init();
    if (auto* input = Ui::SmartMultitouchInputModule::Current()) {
        input->ResetTouches();
    }
    // `reported` counts the steps sent in this run, not positions in the line. If the first and
    // third of three steps have SendAnalytics, their names end in _1 and _2. A run from a later
    // index also begins at _1.
    for (int reported = 0; index < _line.Steps.size(); ++index) {
        // Holds the processor until its routine is done, as the routine uses the processor's
        // members while suspended.
        const auto processor = ProcessorAt(index);
        co_yield processor->Process();
        if (const Definitions::TutorialStepBaseDef& step = *_line.Steps[index]; step.SendAnalytics) {
            ReportStep(step.StepIndex, ++reported);
        }
    }
}

Engine::Routine TutorialLineProcessor::SkipTutorial(std::size_t index) {
    _lineInProgress = true;
    for (; index < _line.Steps.size(); ++index) {
        const auto processor = ProcessorAt(index);
        co_yield processor->Skip();
    }
    _lineInProgress = false;
}

void TutorialLineProcessor::EndRun() {
    _lineInProgress = false;
    _dialogController.Uninit();
}

std::unique_ptr<ITutorialStepProcessor> TutorialLineProcessor::ProcessorAt(std::size_t index) {
    return TutorialFabric::GetStepProcessor(_ctx, _dialogController, _line.Steps.at(index).get());
}

void TutorialLineProcessor::ReportStep(int stepIndex, int ordinal) const {
    auto& analytics = Core::DependencyScope::Game().Resolve<AppSystems::AnalyticsEventManager>();
    const std::string stepName = fmt::format("{}_{}", _line.AnalyticsPrefix, ordinal);
    if (_line.IsMainTutorial) {
        analytics.TrackTutorialProcess(stepIndex, stepName);
    } else {
        analytics.TrackSoftTutorialProcess(_line.AnalyticsPrefix, stepIndex, stepName);
    }
}

} // namespace Game::HardTutorials
