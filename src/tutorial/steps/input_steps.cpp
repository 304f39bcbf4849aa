// The steps that wait for the player.

#include "core/coroutines/waits.h"
#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"
#include "tutorial/dialogs/dialog_hard_tutorial_fade.h"
#include "tutorial/dialogs/tutorial_receivers.h"
#include "tutorial/hard_tutorial_proxy_swapper_manager.h"
#include "tutorial/steps/step_processor.h"
#include "ui/framework/view_builder_manager.h"
#include "view/world/world_space_interactive.h"

namespace Game::HardTutorials {
namespace {

using namespace Definitions;
using Engine::Handle;
using Engine::RectTransform;
using Engine::Routine;
using Ui::ViewBuilderManager;

/// After a quit between a purchase and its save point, the line resumes on a button that nobody could press.
bool IsDoneAlready(const Engine::Component& target) {
    return !target.GetObject().IsActiveInHierarchy();
}

// Holds the line until the button itself is clicked. What it puts up, it takes down in a fixed
// order: the fade, then the swap, then the dialog.
struct ClickButtonTutorialStepProcessor final : StepProcessor<ClickButtonTutorialStepDef> {
    using StepProcessor::StepProcessor;

    std::string AnalyticsName() const override { return "ClickButton_" + _step.ButtonId; }

    Routine Process() override {
        Handle<RectTransform> button;
        // The wait writes the result into the local handle, which lives in the coroutine's frame
        // and so survives the suspension.
        co_yield AwaitTarget(_step.ButtonId, button);
        if (IsDoneAlready(*button)) {
            co_return;
        }
        // The two callbacks differ: the first sets `_clicked` and ends the step, while the second
        // just tries to stop the speech and can't move the line on.
        const auto dialog = _dialogs.Track(Resolve<ViewBuilderManager>().ShowHardTutorialPressTargetRect(
            *button, _step.EventType, _step.ClickCount, OnClick(),
            _lifetime.Guard([this] { _dialogs.TryStopSpeechOnEmptyClick(); }), _step.PointerRotationZ));
        auto& swaps = Resolve<HardTutorialProxySwapperManager>();
        if (_step.ShowFade) {
            // The analytics name doubles as the key of the swap, so SwapBack below must be given
            // the same one. For the ButtonId "Shop" it is "ClickButton_Shop".
            swaps.Swap(AnalyticsName(), *button, _dialogs.ShowFade(false).GetObject());
        }
        // A loop of its own instead of AwaitClick, because the positions have to be updated on
        // each frame of the wait.
        while (!_clicked) {
            // A resize of the window could otherwise leave the button beyond its edge.
            swaps.UpdatePositions();
            co_yield Engine::NextFrame;
        }
        if (_step.ShowFade) {
            // The button goes back after the fade has finished hiding, not in the middle of it.
            co_yield _dialogs.HideFadeAndWaitForCompletion(_step.FadeOutImmediate);
            swaps.SwapBack(AnalyticsName());
        }
        Resolve<ViewBuilderManager>().CloseDialog(dialog);
    }
};
NERILO_REGISTER_TUTORIAL_STEP(ClickButtonTutorialStepProcessor, ClickButtonTutorialStepDef)

struct HighlightElementTutorialStepProcessor final : StepProcessor<HighlightElementTutorialStepDef> {
    using StepProcessor::StepProcessor;

    std::string AnalyticsName() const override { return "Highlight_Ui_Element_" + _step.ElementId; }

    Routine Process() override {
        Handle<RectTransform> element;
        co_yield AwaitTarget(_step.ElementId, element);
        if (IsDoneAlready(*element)) {
            co_return;
        }
        // The dialog takes taps from here on, during the minimum time too. One that counts is
        // remembered in `_clicked`: with NoSkipDurationSec 2, a tap after 1 second ends the step
        // at 2 seconds, without a second tap.
        const auto dialog = _dialogs.Track(Resolve<ViewBuilderManager>().ShowHardTutorialHighlightElement(
            *element, _step.ShowPointer, _step.PointerRotationZ, OnClickAfterSpeech()));
        auto& swaps = Resolve<HardTutorialProxySwapperManager>();
        if (_step.ShowFade) {
            _dialogs.ShowFade(false);
            // The element goes to the dialog's object here, not to the fade's as in the button
            // step. That is why the swap must be undone before the dialog is closed below.
            swaps.Swap(AnalyticsName(), *element, dialog->GetObject());
            // Under the hand, and under the receiver, which would otherwise miss a tap on the element itself.
            element->GetObject().SetAsFirstSibling();
        }
        co_yield Core::CoroutineSystemWaitForSeconds(_step.NoSkipDurationSec);
        // Without NeedForTapToSkip the step ends by itself once the time is up.
        if (_step.NeedForTapToSkip) {
            co_yield AwaitClick();
        }
        if (_step.ShowFade) {
            co_yield _dialogs.HideFadeAndWaitForCompletion(false);
            swaps.SwapBack(AnalyticsName());
        }
        Resolve<ViewBuilderManager>().CloseDialog(dialog);
    }
};
NERILO_REGISTER_TUTORIAL_STEP(HighlightElementTutorialStepProcessor, HighlightElementTutorialStepDef)

struct ShowTutorialSpeechStepProcessor final : StepProcessor<ShowTutorialSpeechStepDef> {
    using StepProcessor::StepProcessor;

    std::string AnalyticsName() const override { return "ShowTutorialSpeech_" + _step.SpeechLabelKey; }

    Routine Process() override {
        // The step does not close the speech itself. When it needn't wait, the line goes straight
        // on to the next step, whose taps may then go to completing the text.
        _dialogs.ShowDialogSpeech(OnClick(), _step.TutorialSpeechPosition, _step.SpeechLabelKey,
                                  _step.NeedToWaitForClick);
        if (_step.NeedToWaitForClick) {
            co_yield AwaitClick();
        }
    }
};
NERILO_REGISTER_TUTORIAL_STEP(ShowTutorialSpeechStepProcessor, ShowTutorialSpeechStepDef)

struct WaitForEmptyClickTutorialStepProcessor final : StepProcessor<WaitForEmptyClickTutorialStepDef> {
    using StepProcessor::StepProcessor;

    std::string AnalyticsName() const override { return "WaitForEmptyClick"; }

    Routine Process() override {
        auto& views = Resolve<ViewBuilderManager>();
        // With a speech still running this takes two taps: the first completes the text and leaves
        // `_clicked` false, the second ends the step.
        const auto dialog = _dialogs.Track(views.ShowHardTutorialClickReceiver(_step.EventType, OnClickAfterSpeech()));
        co_yield AwaitClick();
        views.CloseDialog(dialog);
    }
};
NERILO_REGISTER_TUTORIAL_STEP(WaitForEmptyClickTutorialStepProcessor, WaitForEmptyClickTutorialStepDef)

struct WorldSpaceInteractiveClickTutorialStepProcessor final
    : StepProcessor<WorldSpaceInteractiveClickTutorialStepDef> {
    using StepProcessor::StepProcessor;

    std::string AnalyticsName() const override { return "ClickOnWorldSpaceInteractive_" + _step.InteractiveId; }

    // The same course as for a button, but with no fade and no swap, so there is nothing to undo
    // except the dialog.
    Routine Process() override {
        Handle<FeaturesView::WorldSpaceInteractive> target;
        co_yield AwaitTarget(_step.InteractiveId, target);
        if (IsDoneAlready(*target)) {
            co_return;
        }
        auto& views = Resolve<ViewBuilderManager>();
        // The CloseDialog below is not reached if the routine is cancelled or throws. Track tells
        // the dialog controller of the dialog, and EndRun shuts that controller down after every
        // run.
        const auto dialog = _dialogs.Track(views.ShowHardTutorialClickWorldSpaceInteractive(
            *target, target->GetTransform(), OnClick(), _step.PointerRotationZ));
        co_yield AwaitClick();
        views.CloseDialog(dialog);
    }
};
NERILO_REGISTER_TUTORIAL_STEP(WorldSpaceInteractiveClickTutorialStepProcessor,
                              WorldSpaceInteractiveClickTutorialStepDef)

} // namespace
} // namespace Game::HardTutorials
