/*
 * Plays hard tutorials made of scripted steps and checks which line runs, where it resumes and
 * what a cancelled, failed or skipped one leaves behind. AddLine fills the definitions,
 * _savePoints sets the progress, and the controller runs the steps as coroutines while the UI is
 * stepped. Each Note step adds its letter to _trace, which Play returns, so a string such as "ab"
 * is the record of the steps that ran.
 */
#include "services/context/main_game_part_context.h"
#include "support/test_ui.h"
#include "tutorial/hard_tutorial_controller.h"
#include "tutorial/hard_tutorial_dialog_controller.h"
#include "tutorial/hard_tutorial_proxy_swapper_manager.h"
#include "tutorial/soft/tutorial_pointer_controller.h"
#include "tutorial/tutorial_fabric.h"
#include "ui/framework/view_support.h"

#include <gmock/gmock.h>

namespace Game::HardTutorials {
namespace {

using Definitions::LoadPointTutorialStepDef;

/// A kind of step that runs the test's own code, and then lasts for a tick or for ever.
struct ScriptedStepDef : Definitions::TutorialStepBaseDef {
    std::function<void(HardTutorialDialogController&)> Act;
    // Read again while the step waits, so a test can end a running step by clearing it.
    bool Endless = false;
};

// Runs Act once when the routine is first resumed, then waits on the definition's Endless flag. It
// refers to the definition and does not copy it, which lets a later change reach a step already in
// progress.
class ScriptedStep : public ITutorialStepProcessor {
public:
    ScriptedStep(const TutorialContext& /*ctx*/, HardTutorialDialogController& dialogs, const ScriptedStepDef& step)
        : _dialogs(dialogs), _step(step) {}

    std::string AnalyticsName() const override { return "Scripted"; }

    Engine::Routine Process() override {
        _step.Act(_dialogs);
        co_yield Engine::WaitUntil{[this] { return !_step.Endless; }};
    }

private:
    HardTutorialDialogController& _dialogs;
    const ScriptedStepDef& _step;
};
// Ties the step to its definition type, so that a line holding a ScriptedStepDef is played by
// ScriptedStep.
NERILO_REGISTER_TUTORIAL_STEP(ScriptedStep, ScriptedStepDef)

class StepDialog : public Ui::DialogBase {
public:
    void BuildView() {}

    NERILO_FIELDS(StepDialog, Ui::DialogBase)
};
NERILO_REGISTER_COMPONENT(StepDialog)

class TutorialLines : public testing::Test {
protected:
    TutorialLines() {
        _ui.AddContent("templates/StepDialog.json", R"({"RectTransform": {}, "StepDialog": {}})");
        _ui.Bind(static_cast<AppSystems::IGamePartContext&>(_context), _swaps);
        // Created last, after the context and the swapper it may need are bound.
        _ui.Bind(_tutorial.emplace(_pointer));
    }

    // Lines are tried in the order in which they are added to the group.
    void AddLine(const std::string& id, std::vector<std::shared_ptr<Definitions::TutorialStepBaseDef>> steps) {
        _defs.HardTutorials.LinesGroup["Main"].Lines.push_back(id);
        _defs.HardTutorials.Lines[id].Steps = std::move(steps);
    }

    static std::shared_ptr<ScriptedStepDef> Step(std::function<void(HardTutorialDialogController&)> act,
                                                 bool endless = false) {
        auto step = std::make_shared<ScriptedStepDef>();
        step->Act = std::move(act);
        step->Endless = endless;
        return step;
    }

    std::shared_ptr<ScriptedStepDef> Note(char letter) {
        return Step([this, letter](auto&) { _trace += letter; });
    }

    /// Plays the group's next line to its end.
    std::string Play() {
        // The first call starts a line and the second is refused while it is in progress. Half a
        // second, 30 frames, must be enough to finish it.
        EXPECT_TRUE(_tutorial->TryStartTutorial("Main"));
        EXPECT_FALSE(_tutorial->TryStartTutorial("Main"));
        _ui.Wait(0.5);
        EXPECT_FALSE(_tutorial->InProgress());
        // Hands over the letters and empties the trace, so each call reports its own run.
        return std::exchange(_trace, {});
    }

    Testing::TestUi _ui;
    Definitions::MainGamePartDef _defs;
    FeaturesData::MainGamePartData _data;
    AppSystems::MainGamePartContext _context{_defs, _data};
    HardTutorialProxySwapperManager _swaps;
    TutorialPointerController _pointer;
    std::optional<HardTutorialController> _tutorial;
    // Refers into _data, so it must be declared after it.
    Engine::OrderedMap<std::string, std::string>& _savePoints = _data.HardTutorial.LineSavePoints;
    std::string _trace;
};

TEST_F(TutorialLines, TheFirstUnfinishedLineRunsAndOnlyFinishedOnesUnlock) {
    const auto unlock = std::make_shared<Definitions::UnlockUiTutorialStepDef>();
    const auto mark = std::make_shared<LoadPointTutorialStepDef>();
    mark->PointId = "Middle";
    AddLine("One", {Note('a'), Note('b')});
    AddLine("Two", {Note('c'), unlock, mark, Note('d')});
    // No step of the line carries this mark, so the line plays from its beginning.
    _savePoints["One"] = "Unmarked";
    EXPECT_EQ(Play(), "ab");

    // "Finish" marks a line as done. With both done nothing can start, and the unlock step in the
    // second line counts.
    _savePoints["One"] = _savePoints["Two"] = "Finish";
    EXPECT_FALSE(_tutorial->TryStartTutorial("Main"));
    EXPECT_TRUE(_tutorial->IsTutorialLinesCompleted("Main"));
    EXPECT_EQ(_tutorial->CalculateUnlockedUiTags().size(), 1u);

    // Resumes after the mark, so only "d" plays. The unlock step lies before the mark, yet unlocks
    // nothing while its line is unfinished.
    _savePoints["Two"] = "Middle";
    EXPECT_FALSE(_tutorial->IsTutorialLinesCompleted("Main"));
    EXPECT_TRUE(_tutorial->CalculateUnlockedUiTags().empty());
    EXPECT_EQ(Play(), "d");
}

TEST_F(TutorialLines, ACancelledOrFailedLineLeavesACleanScreen) {
    Engine::Object& button = _ui.Instantiate(R"({"RectTransform": {"size": 100}})", &_ui.Canvas);
    Engine::Handle<StepDialog> dialog;
    // Opens a dialog and lifts the button into it, then holds the line there. Both have to be
    // undone however the line ends.
    const auto lift = Step(
        [&](HardTutorialDialogController& dialogs) {
            dialog = dialogs.Track(_ui.Views().ShowDialog<StepDialog>("StepDialog", Ui::DialogStyles::Tutorial));
            _swaps.Swap("Button", Engine::RectTransform::Of(button), dialog->GetObject());
        },
        true);
    // The null step is reached only when the first one ends, and makes the line fail.
    AddLine("One", {lift, nullptr});

    // The cancelled round must come first, because the failing one leaves Endless cleared. The
    // unfinished line can start again in the second round.
    for (const bool fail : {false, true}) {
        ASSERT_TRUE(_tutorial->TryStartTutorial("Main"));
        _ui.Step(5);
        // The back button does not close a tutorial dialog.
        EXPECT_FALSE(dialog->NotifyBackPressed());
        if (fail) {
            lift->Endless = false;
        } else {
            _tutorial->CancelCurrentTutorial();
        }
        _ui.Step(5);
        // A cancel is silent; a failure is reported once. Taking the exceptions also keeps them
        // from failing the test at the end.
        EXPECT_EQ(_ui.TakeExceptions().size(), fail ? 1u : 0u);
        EXPECT_FALSE(_ui.Views().GetTopView(Ui::UiLayers::Tutorial));
        EXPECT_EQ(button.Parent(), &_ui.Canvas);
    }
}

TEST_F(TutorialLines, NoLineStartsWhileASkipRuns) {
    AddLine("One", {Note('a'), Note('b'), Note('c')});
    const auto skip =
        _ui.Scheduler.Coroutines.StartCoroutine(Engine::Token::Forever(), _tutorial->SkipTutorialCoroutine());
    // Tries on every frame of the skip, since a single accepted start would run beside it.
    for (; !skip->IsCompleted(); _ui.Step()) {
        ASSERT_FALSE(_tutorial->TryStartTutorial("Main"));
    }
    // The trace was not emptied before, so these three letters also show that the skip ran no step
    // itself and left the line to be played from its start.
    EXPECT_EQ(Play(), "abc");
}

} // namespace
} // namespace Game::HardTutorials
