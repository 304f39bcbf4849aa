// The steps that pace a line and record how far it has come.

#include "core/coroutines/waits.h"
#include "services/analytics/analytics_event_manager.h"
#include "tutorial/hard_tutorial_logic.h"
#include "tutorial/steps/step_processor.h"
#include "ui/framework/unlock_ui_manager.h"

namespace Game::HardTutorials {
namespace {

using namespace Definitions;
using Engine::Routine;

// Tags other than None appear as their number, so a tag with the value 3 is reported as
// "UnlockUi_3". Renumbering the enum would change the names in the analytics.
std::string NameOf(LockedUiTags tag) {
    return tag == LockedUiTags::None ? "None" : std::to_string(static_cast<int>(tag));
}

struct WaitForSecondsTutorialStepProcessor final : StepProcessor<WaitForSecondsTutorialStepDef> {
    using StepProcessor::StepProcessor;

    std::string AnalyticsName() const override { return fmt::format("WaitForSeconds_{}", _step.Seconds); }

    // There is no Skip here, so a skipped line does not sit through the pause.
    Routine Process() override { co_yield Core::CoroutineSystemWaitForSeconds(_step.Seconds); }
};
NERILO_REGISTER_TUTORIAL_STEP(WaitForSecondsTutorialStepProcessor, WaitForSecondsTutorialStepDef)

struct LoadPointTutorialStepProcessor final : StepProcessor<LoadPointTutorialStepDef> {
    using StepProcessor::StepProcessor;

    std::string AnalyticsName() const override { return "LoadPoint_" + _step.PointId; }

    // A mark in the line with no effect of its own, whether the line is run or skipped. The bare
    // co_return is what makes this a coroutine.
    Routine Process() override { co_return; }
};
NERILO_REGISTER_TUTORIAL_STEP(LoadPointTutorialStepProcessor, LoadPointTutorialStepDef)

struct SavePointTutorialStepProcessor final : StepProcessor<SavePointTutorialStepDef> {
    using StepProcessor::StepProcessor;

    std::string AnalyticsName() const override { return "SavePoint_" + _step.PointId; }

    Routine Process() override {
        // TutorialLineId counts only together with UseAnotherLineId. In a run of line "A" with
        // TutorialLineId "B" and the flag off, the point is saved for "A".
        Resolve<HardTutorialLogic>().SavePoint(_step.UseAnotherLineId ? _step.TutorialLineId : _ctx.Line,
                                               _step.PointId);
        co_return;
    }

    // The inherited Skip does nothing, so without this a skipped line would leave no save point
    // behind.
    Routine Skip() override { return Process(); }
};
NERILO_REGISTER_TUTORIAL_STEP(SavePointTutorialStepProcessor, SavePointTutorialStepDef)

struct SendTutorialFinishAnalyticsTutorialStepProcessor final
    : StepProcessor<SendTutorialFinishAnalyticsTutorialStepDef> {
    using StepProcessor::StepProcessor;

    std::string AnalyticsName() const override { return "SendAnalyticsFinish"; }

    Routine Process() override {
        Resolve<AppSystems::AnalyticsEventManager>().TrackTutorialFinish();
        co_return;
    }

    // A skipped line reports the finish as well, by the same call as one that was played.
    Routine Skip() override { return Process(); }
};
NERILO_REGISTER_TUTORIAL_STEP(SendTutorialFinishAnalyticsTutorialStepProcessor,
                              SendTutorialFinishAnalyticsTutorialStepDef)

struct UnlockUiTutorialStepProcessor final : StepProcessor<UnlockUiTutorialStepDef> {
    using StepProcessor::StepProcessor;

    std::string AnalyticsName() const override { return "UnlockUi_" + NameOf(_step.UiToUnlock); }

    Routine Process() override {
        Resolve<Ui::UnlockUiManager>().HandleUnlockUiTutorialStep(_step.UiToUnlock);
        co_return;
    }

    // The unlock has to outlast the line. Without this, skipping the line would pass over the
    // unlock and leave the tag unhandled.
    Routine Skip() override { return Process(); }
};
NERILO_REGISTER_TUTORIAL_STEP(UnlockUiTutorialStepProcessor, UnlockUiTutorialStepDef)

} // namespace
} // namespace Game::HardTutorials
