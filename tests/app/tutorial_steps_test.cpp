/*
 * Plays short tutorial scripts, built step by step in the tests, against an open lobby and checks
 * what the player sees and which input gets through. A test adds steps to the line "Test" in the
 * game's definitions, calls Start, then moves time on with the engine, so each wait adds to those
 * before it. The fixture's button, bound under the id "Button", is the target of the steps and
 * counts the clicks that reach it. The last three tests turn to the hint pointer and to how hints
 * for an idle player fit in with a running line.
 */
#include "app/open_lobby_test.h"
#include "definitions/definitions_holder.h"
#include "profile/game_data.h"
#include "services/context/game_context.h"
#include "tutorial/dialogs/dialog_hard_tutorial_fade.h"
#include "tutorial/dialogs/tutorial_pointers.h"
#include "tutorial/hard_tutorial_aggregator.h"
#include "tutorial/soft/soft_tutorial_controller.h"
#include "tutorial/soft/tutorial_pointer_controller.h"
#include "ui/dialogs/settings/dialog_settings.h"
#include "ui/kit/buttons/widget_button.h"
#include "view/camera/camera_controller.h"

namespace Game::HardTutorials {
namespace {

using namespace Definitions;
using Engine::Scenes::FindOfType;

constexpr Engine::Vector2 Elsewhere{20, 500};

/// The kinds of step, and the options, that the shipped script does without. The target "Button" counts its clicks.
class TutorialStepsTest : public Testing::OpenLobbyTest {
protected:
    void SetUp() override {
        // The base opens the lobby, so it has to run before ScreenLobby is looked up.
        OpenLobbyTest::SetUp();
        _home = Engine::Scenes::FindByName("ScreenLobby");
        const auto config = Ui::ButtonConfig::CreateGreen().SetActiveClick([this] { ++_clicks; });
        _button = &Views().CreateButton(nullptr, _home->GetTransform(), config)->GetRectTransform();
        Get<HardTutorialAggregator>().Bind(this, *_button, "Button", true);
        // Assigned, not appended, so the group holds this one line.
        Script().LinesGroup["Test"].Lines = {"Test"};
    }

    static HardTutorialsDef& Script() {
        // The definitions are handed out as const; the cast lets a test write its script into the
        // same object that the game reads.
        return const_cast<HardTutorialsDef&>(Get<AppSystems::GameContext>().Defs->MainGame.HardTutorials);
    }

    template <typename StepDef>
    static StepDef& Add() {
        // The script shares ownership of the step, so the returned reference stays good when more
        // steps are added, and a test can still change the step between two runs.
        const auto step = std::make_shared<StepDef>();
        Script().Lines["Test"].Steps.push_back(step);
        return *step;
    }

    void Start() {
        ASSERT_TRUE(Get<HardTutorialController>().TryStartTutorial("Test"));
        // This time already counts towards the first step: one of 2 seconds has about 1.7 left
        // when Start returns.
        _engine.Wait(0.3);
    }

    bool RunsAfter(double seconds) {
        _engine.Wait(seconds);
        return Get<HardTutorialController>().InProgress();
    }

    // A highlighted button is moved out of the lobby screen to another parent, so a changed parent
    // shows the lift.
    bool IsLifted() const { return _button->GetObject().Parent() != _home; }
    static bool IsDimmed() {
        const auto* fade = FindOfType<Ui::DialogHardTutorialFade>();
        // The dialog alone is not enough: its background image has to be active too.
        return fade != nullptr && fade->GetObject().Find("ImageFadeBgr")->IsActiveInHierarchy();
    }

    Engine::Object* _home = nullptr;
    Engine::RectTransform* _button = nullptr;
    int _clicks = 0;
};

TEST_F(TutorialStepsTest, APressCountsOnlyIfTheButtonTookIt) {
    auto& press = Add<ClickButtonTutorialStepDef>();
    press.ButtonId = "Button";
    press.ClickCount = 2;
    press.ShowFade = true;
    Start();
    EXPECT_TRUE(IsLifted() && IsDimmed());

    _mouse.Click(Elsewhere);
    // A swipe that stays on the button, and one that leaves it.
    for (const float swipe : {40.0f, 200.0f}) {
        _mouse.Press(Testing::MiddleOf(_button->GetObject()));
        _mouse.MoveBy({swipe, 0}, 4);
        _mouse.Release();
    }
    _mouse.Click(_button->GetObject());
    // Still running after these presses means that fewer than the two that ClickCount asks for
    // have been accepted.
    EXPECT_TRUE(RunsAfter(1));

    _mouse.Click(_button->GetObject());
    _mouse.Click(_button->GetObject());
    EXPECT_FALSE(RunsAfter(1));
    // Three full clicks were made on the button besides the swipes, yet the step is over and the
    // button has counted two.
    EXPECT_EQ(_clicks, 2);
    EXPECT_FALSE(IsLifted());
}

TEST_F(TutorialStepsTest, PointerDownStepsEndBeforeTheRelease) {
    auto& press = Add<ClickButtonTutorialStepDef>();
    press.ButtonId = "Button";
    // The right side runs first: it appends the second step and sets its event type, which is then
    // copied to the first. The reference press survives the growth of the list, because the list
    // holds pointers.
    press.EventType = Add<WaitForEmptyClickTutorialStepDef>().EventType = TutorialPressEventType::PointerDown;
    Start();
    EXPECT_FALSE(IsDimmed());
    _mouse.Press(Testing::MiddleOf(_button->GetObject()));
    _engine.Wait(0.3);
    // The press has already ended the first step. Its release must not pass for the press that the
    // second step waits for, so the line is still running afterwards.
    _mouse.Release();
    EXPECT_TRUE(RunsAfter(0.3));
    // No release follows: the press alone ends the line.
    _mouse.Press(Elsewhere);
    EXPECT_FALSE(RunsAfter(0.3));
    EXPECT_EQ(_clicks, 0);
}

TEST_F(TutorialStepsTest, TheFirstTapOnlyCompletesTheSpeech) {
    Add<ShowTutorialSpeechStepDef>().SpeechLabelKey = "TutorialSpeech_Welcome_1";
    Add<WaitForEmptyClickTutorialStepDef>();
    Add<HideTutorialSpeechStepDef>();
    Add<WaitForSecondsTutorialStepDef>().Seconds = 1;
    Start();
    _mouse.Click(Elsewhere);
    // Had the tap ended the empty-click step as well, the one-second wait would be over within
    // these 2 seconds. The line still runs, so the tap went to the speech alone.
    EXPECT_TRUE(RunsAfter(2));

    // With neither speech nor fade, the game has its input back.
    _mouse.Click(Elsewhere);
    _engine.Wait(0.3);
    _mouse.Click(_button->GetObject());
    EXPECT_EQ(_clicks, 1);
    // The click came about 0.3 seconds into the one-second wait, so one more second ends the line.
    EXPECT_FALSE(RunsAfter(1));
}

TEST_F(TutorialStepsTest, AHighlightLastsItsTimeAndRemembersAnEarlyTap) {
    auto& highlight = Add<HighlightElementTutorialStepDef>();
    highlight.ElementId = "Button";
    highlight.NoSkipDurationSec = 2;
    highlight.NeedForTapToSkip = highlight.ShowFade = highlight.ShowPointer = true;
    Start();
    EXPECT_TRUE(IsLifted() && FindOfType<Ui::WidgetHardTutorialPointer>());
    // Tapped at about 0.3 seconds, before the 2 seconds are up. The tap is kept: the step still
    // runs at 1.3 and is over at 2.8, with no further tap.
    _mouse.Click(_button->GetObject());
    EXPECT_TRUE(RunsAfter(1));
    EXPECT_FALSE(RunsAfter(1.5));
    EXPECT_EQ(_clicks, 0);
    EXPECT_FALSE(IsLifted());

    Start();
    // The same script without a tap still waits after more than 3 seconds, because
    // NeedForTapToSkip is on.
    EXPECT_TRUE(RunsAfter(3));
    highlight.NeedForTapToSkip = false;
    // That run would go on waiting for its tap, so it is cancelled. The next one, with the option
    // off, ends by time alone.
    Get<HardTutorialController>().CancelCurrentTutorial();
    Start();
    EXPECT_FALSE(RunsAfter(2.5));
}

TEST_F(TutorialStepsTest, AFadeOverSelectedElementsStaysUntilItIsHidden) {
    // The call to emplace puts a fresh list in Selected and returns it, so the one id can be added
    // in the same statement.
    Add<ShowFadeHighlightSelectedTutorialStepDef>().Selected.emplace().emplace_back("Button");
    Add<WaitForSecondsTutorialStepDef>().Seconds = 1;
    Add<HideFadeHighlightSelectedTutorialStepDef>();
    Add<WaitForSecondsTutorialStepDef>().Seconds = 2;
    Start();
    EXPECT_TRUE(IsLifted() && IsDimmed());
    // At about 1.8 seconds the first wait and the hide step are done, while the second wait lasts
    // until about 3. The line therefore still runs with the button back in place and no fade.
    EXPECT_TRUE(RunsAfter(1.5));
    EXPECT_FALSE(IsLifted() || IsDimmed());
}

TEST_F(TutorialStepsTest, ASkipOnlySavesWhileARunAlsoSetsTheStage) {
    Add<CloseAllDialogsTutorialStepDef>();
    Add<ForceFinishVisitorsMovementTutorialStepDef>();
    auto& zoom = Add<CameraZoomToWorldPositionTutorialStepDef>();
    zoom.UseDistanceToPoint = true;
    zoom.DistanceToPoint = 15;
    auto& save = Add<SavePointTutorialStepDef>();
    save.PointId = "Reached";
    save.UseAnotherLineId = true;
    save.TutorialLineId = "Other";
    const auto dialog = Views().ShowSettings();
    // Both references look at live data, so the checks below see what the skip and then the run
    // change.
    const auto& camera = Get<FeaturesView::CameraController>();
    const auto& points = Get<AppSystems::GameContext>().Data->Main.HardTutorial.LineSavePoints;

    // The skip writes the save point but does not play the steps before it: the settings stay open
    // and the zoom is not set to 15. UseAnotherLineId sends the point to "Other", and nothing is
    // stored under "Test".
    Get<HardTutorialController>().CancelAndSkipAll();
    _engine.Wait(1);
    EXPECT_EQ(points.at("Other"), "Reached");
    EXPECT_FALSE(points.contains("Test"));
    EXPECT_TRUE(dialog && camera.GetZoomValue() != 15);

    Start();
    // The 0.3 seconds of Start are enough for a real run to close the dialog and set the zoom.
    EXPECT_FALSE(dialog);
    EXPECT_FLOAT_EQ(camera.GetZoomValue(), 15);
}

TEST_F(TutorialStepsTest, TheHintPointerYieldsOnlyToAnEqualOrHigherPriority) {
    using enum TutorialPointerPriorityType;
    auto& pointer = Get<TutorialPointerController>();
    auto& parent = Engine::RectTransform::Of(*_home);
    EXPECT_TRUE(pointer.TryShowTutorialPointerWorldSpaceTarget(
        SoftTutorial, Engine::Scenes::FindByName("Warehouse")->GetTransform(), parent, 0));
    // QuestAssistant takes the pointer over from SoftTutorial, which is then refused. Hiding with
    // the lower type leaves the pointer of the higher one alone.
    EXPECT_TRUE(pointer.TryShowTutorialPointer(QuestAssistant, *_button, parent, 0));
    EXPECT_FALSE(pointer.TryShowTutorialPointer(SoftTutorial, parent, parent, 0));
    pointer.HideTutorialPointer(SoftTutorial);

    _button->SetAnchoredPosition({300, -200});
    // One step is enough for the hand to follow the button to its new place. A single hand also
    // shows that the takeover left no second one behind.
    _engine.Step();
    const auto hands = Engine::Scenes::FindAllOfType<Ui::WidgetSoftTutorialPointer>();
    ASSERT_EQ(hands.size(), 1u);
    EXPECT_LT(glm::distance(Testing::MiddleOf(hands[0]->GetObject()), Testing::MiddleOf(_button->GetObject())), 1);

    // Hidden by the type that holds it, the hand is gone at once, without a step, and the lower
    // type may show its own again.
    pointer.HideTutorialPointer(QuestAssistant);
    EXPECT_EQ(FindOfType<Ui::WidgetSoftTutorialPointer>(), nullptr);
    EXPECT_TRUE(pointer.TryShowTutorialPointer(SoftTutorial, *_button, parent, 0));
}

/// Counts how often it is asked: once to be chosen, and once more to be played.
struct CountingHint : SoftTutorialProcessorBase {
    // The counter is kept by reference, so it must live as long as the hint may be asked.
    CountingHint(int& asked, Actions actions) : Asked(asked), Next(std::move(actions)) {}

    Actions GetNextAction() override {
        ++Asked;
        return Next;
    }

    int& Asked;
    Actions Next;
};

TEST_F(TutorialStepsTest, AHintWaitsForAnIdlePlayerAndNoScriptedLine) {
    using Actions = SoftTutorialProcessorBase::Actions;
    const Actions point{ShowPointerSoftTutorialAction::CreateRect(*_button, false, 0)};
    std::array<int, 3> asked{};
    auto& hints = Get<SoftTutorialController>();
    hints.Init();
    hints.AddProcessor(std::make_unique<CountingHint>(asked[0], point));
    hints.AddProcessor(std::make_unique<CountingHint>(asked[1], point));
    // With no actions there is nothing to play, so this hint is asked for the choice and then
    // passed over.
    hints.AddProcessor(std::make_unique<CountingHint>(asked[2], Actions{}));

    _engine.Wait(60);
    _mouse.Click(Elsewhere);
    Add<WaitForSecondsTutorialStepDef>().Seconds = 10;
    Start();
    // This is over 108 seconds after the tap, and still no hint. Without a script one comes
    // between 98 and 102, as the end of the test shows, so the ten seconds of the line do not
    // count as idle.
    _engine.Wait(108);
    EXPECT_EQ(asked, (std::array{0, 0, 0}));
    _engine.Wait(4);
    // Each is asked once for the choice; the second is the one chosen, and is asked again to be
    // played.
    EXPECT_EQ(asked, (std::array{1, 2, 1}));

    // The tap that ends the hint starts the count again.
    _mouse.Click(Elsewhere);
    _engine.Wait(98);
    EXPECT_EQ(asked[1], 2);
    _engine.Wait(4);
    EXPECT_EQ(asked[1], 4);
}

TEST_F(TutorialStepsTest, AHintThatAScriptedLineInterruptsStillPlaysToItsEnd) {
    int asked = 0;
    auto& hints = Get<SoftTutorialController>();
    hints.Init();
    hints.AddProcessor(std::make_unique<CountingHint>(
        asked, SoftTutorialProcessorBase::Actions{std::make_shared<WaitForSecondsSoftTutorialAction>(30),
                                                  ShowPointerSoftTutorialAction::CreateRect(*_button, false, 0)}));
    Add<WaitForSecondsTutorialStepDef>().Seconds = 2;
    // Past the wait for an idle player, so the hint has been chosen and is in its own wait of 30
    // seconds.
    _engine.Wait(101);
    ASSERT_EQ(asked, 2);

    // The line cuts the wait short; the pointer that follows still lasts until a tap.
    Start();
    // Longer than a whole idle wait, yet no hint is asked again: the pointer is still up, and the
    // count starts with the tap below.
    _engine.Wait(150);
    EXPECT_FALSE(Get<HardTutorialController>().InProgress());
    EXPECT_EQ(asked, 2);
    _mouse.Click(Elsewhere);
    _engine.Wait(98);
    EXPECT_EQ(asked, 2);
    _engine.Wait(4);
    EXPECT_EQ(asked, 4);
}

} // namespace
} // namespace Game::HardTutorials
