// The steps that set the stage.

#include "engine/ui/rect_transform.h"
#include "logic/production/production_point_logic.h"
#include "logic/production/production_points_logic_manager.h"
#include "tutorial/dialogs/dialog_hard_tutorial_fade.h"
#include "tutorial/hard_tutorial_proxy_swapper_manager.h"
#include "tutorial/steps/step_processor.h"
#include "ui/framework/view_builder_manager.h"
#include "view/restaurant/restaurant_view_controller.h"
#include "view/world/lobby_dialogs_controller.h"

namespace Game::HardTutorials {
namespace {

using namespace Definitions;
using Engine::Routine;

struct AddIngredientResourcesToProductionPointTutorialStepProcessor final
    : StepProcessor<AddIngredientResourcesToProductionPointTutorialStepDef> {
    using StepProcessor::StepProcessor;

    std::string AnalyticsName() const override { return "AddResourcesToProductionPoint_" + _step.ProductionPointId; }

    Routine Process() override {
        const auto& points = Resolve<FeaturesLogic::ProductionPointsLogicManager>().UnlockedProductionPoints();
        // The point must be unlocked by the time the step runs: `at` throws for an id it doesn't
        // find, and that ends the run. As there is no Skip, a skipped line adds no resources.
        points.at(_step.ProductionPointId)->AddIngredientResources(_step.Value);
        co_return;
    }
};
NERILO_REGISTER_TUTORIAL_STEP(AddIngredientResourcesToProductionPointTutorialStepProcessor,
                              AddIngredientResourcesToProductionPointTutorialStepDef)

struct ForceFinishVisitorsMovementTutorialStepProcessor final
    : StepProcessor<ForceFinishVisitorsMovementTutorialStepDef> {
    using StepProcessor::StepProcessor;

    std::string AnalyticsName() const override { return "Force_FinishVisitorsMovement"; }

    Routine Process() override {
        // A copy, since a visitor who arrives at the exit is removed.
        const auto visitors = Resolve<FeaturesView::RestaurantViewController>().VisitorViews();
        for (const auto& [id, visitor] : visitors) {
            // An id may stand in the copy without a view, and such an entry is passed over.
            if (visitor) {
                visitor->ForceFinishMovement();
            }
        }
        co_return;
    }
};
NERILO_REGISTER_TUTORIAL_STEP(ForceFinishVisitorsMovementTutorialStepProcessor,
                              ForceFinishVisitorsMovementTutorialStepDef)

struct CloseAllDialogsTutorialStepProcessor final : StepProcessor<CloseAllDialogsTutorialStepDef> {
    using StepProcessor::StepProcessor;

    std::string AnalyticsName() const override { return "CloseAllDialogs"; }

    Routine Process() override {
        Resolve<Ui::ViewBuilderManager>().CloseAllDialogs();
        co_return;
    }
};
NERILO_REGISTER_TUTORIAL_STEP(CloseAllDialogsTutorialStepProcessor, CloseAllDialogsTutorialStepDef)

struct CloseAllMainMenuDialogsTutorialStepProcessor final : StepProcessor<CloseAllMainMenuDialogsTutorialStepDef> {
    using StepProcessor::StepProcessor;

    std::string AnalyticsName() const override { return "CloseAllMainMenuDialogs"; }

    Routine Process() override {
        // Goes through the controller's handler for an empty click, so a change to what such a
        // click does in the lobby also changes this step.
        Resolve<FeaturesView::LobbyDialogsController>().HandleEmptyClick();
        co_return;
    }
};
NERILO_REGISTER_TUTORIAL_STEP(CloseAllMainMenuDialogsTutorialStepProcessor, CloseAllMainMenuDialogsTutorialStepDef)

struct HideTutorialSpeechStepProcessor final : StepProcessor<HideTutorialSpeechStepDef> {
    using StepProcessor::StepProcessor;

    std::string AnalyticsName() const override { return "HideTutorialSpeech"; }

    Routine Process() override {
        // The counterpart of the speech step, which leaves its speech open. A line that shows one
        // without waiting for a click can use this to end it.
        _dialogs.CloseDialogSpeech();
        co_return;
    }
};
NERILO_REGISTER_TUTORIAL_STEP(HideTutorialSpeechStepProcessor, HideTutorialSpeechStepDef)

struct ShowFadeHighlightSelectedTutorialStepProcessor final : StepProcessor<ShowFadeHighlightSelectedTutorialStepDef> {
    using StepProcessor::StepProcessor;

    std::string AnalyticsName() const override { return "ShowFadeHighlightSelected"; }

    Routine Process() override {
        // No list means no fade either. An empty list is different: nothing is awaited or swapped,
        // but the fade is shown.
        if (!_step.Selected) {
            co_return;
        }
        std::vector<Engine::Handle<Engine::RectTransform>> elements;
        for (const std::string& id : *_step.Selected) {
            // The wait keeps a reference into the vector, which the next emplace_back may
            // invalidate. That is fine as long as each wait is over before the next element is
            // added, so these waits can't be run side by side as they stand.
            co_yield AwaitTarget(id, elements.emplace_back());
        }
        Engine::Object& fade = _dialogs.ShowFade(_step.FadeInImmediate).GetObject();
        // Both lists have the same order, so the index pairs an element with its id. Skipping an
        // id in the loop above would break that.
        for (std::size_t index = 0; index < elements.size(); ++index) {
            // Asked again, because an element found early may have gone while the step waited for
            // a later one.
            if (elements[index]) {
                // The key is the element's id, not the step's analytics name, since one step makes
                // several swaps and each needs its own.
                Resolve<HardTutorialProxySwapperManager>().Swap(_step.Selected->at(index), *elements[index], fade);
            }
        }
    }
};
NERILO_REGISTER_TUTORIAL_STEP(ShowFadeHighlightSelectedTutorialStepProcessor, ShowFadeHighlightSelectedTutorialStepDef)

struct HideFadeHighlightSelectedTutorialStepProcessor final : StepProcessor<HideFadeHighlightSelectedTutorialStepDef> {
    using StepProcessor::StepProcessor;

    std::string AnalyticsName() const override { return "HideFadeHighlightSelected"; }

    Routine Process() override {
        // Needs no ids, so it suits whatever set was highlighted, but it also undoes swaps made by
        // other steps. The elements go back before the fade is hidden, the reverse of the order in
        // the steps that show a fade of their own.
        Resolve<HardTutorialProxySwapperManager>().SwapBackAll();
        // The line goes on once the fade is gone, or without a gradual fade-out if
        // FadeOutImmediate is set.
        co_yield _dialogs.HideFadeAndWaitForCompletion(_step.FadeOutImmediate);
    }
};
NERILO_REGISTER_TUTORIAL_STEP(HideFadeHighlightSelectedTutorialStepProcessor, HideFadeHighlightSelectedTutorialStepDef)

} // namespace
} // namespace Game::HardTutorials
