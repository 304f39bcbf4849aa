/*
 * Shows a badge that follows a cook and reflects the state of that cook's logic. State events run
 * RefreshState, which switches the panels, while a per-frame callback moves the cooking bar
 * between events. BuildView binds the view and the logic by one index, clears what an earlier use
 * left and then refreshes once, without waiting for an event.
 */
#include "ui/on_scene/widget_cook_on_scene.h"

#include "engine/animation/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "logic/restaurant/restaurant_logic_manager.h"
#include "logic/stations/simulation.h"
#include "ui/framework/view_support.h"
#include "ui/kit/preloaded_sprite.h"
#include "view/restaurant/restaurant_view_controller.h"

namespace Ui {

using namespace Engine;
using Game::FeaturesData::CookState;

namespace {

// The first shortage animates, the next two stay quiet, then the fourth animates again.
constexpr int QuietTriesBetweenAnimations = 2;
constexpr Color Blush{1, 0.7f, 0.7f, 1};

} // namespace

NERILO_REGISTER_COMPONENT(WidgetCookOnScene)

void WidgetCookOnScene::BuildView(int cookIndex) {
    const auto& scope = Core::DependencyScope::Game();
    const auto& cooks = scope.Resolve<Game::FeaturesView::RestaurantViewController>().CookViews();
    InitOnSceneBase(cooks.at(cookIndex)->GetTransform());
    // Set before the subscription and the first refresh, as both read it. The logic is not owned.
    _cookLogic = &scope.Resolve<Game::FeaturesLogic::RestaurantLogicManager>().Cooks().GetCookLogic(cookIndex);
    _subscribeAggregator->ListenGameEvent(_cookLogic->OnStateChanged, this, &WidgetCookOnScene::RefreshState);
    EveryFrame([this] { RefreshCookFill(); });

    _eventsForAnimation = 0;
    // CustomUninit may kill an animation halfway, so scale and tint are put back here.
    _pivotRequiredResourceScale->SetLocalScale(Vector3(1));
    _imageRequiredResourceIcon->SetColor({});
    // A pooled badge must not bring along what it showed for another cook.
    _goNoResourceState->SetActive(false);
    _goCookingState->SetActive(false);
    RefreshState();
}

void WidgetCookOnScene::CustomUninit() {
    Tweens::Kill(this);
    WidgetGameBase::CustomUninit();
}

void WidgetCookOnScene::RefreshState() {
    // Done for every state, as the order panel depends on the cook's order and not on the state.
    RefreshTakeawayOrder();
    switch (_cookLogic->State()) {
    case CookState::WaitForIngredients:
        _goCookingState->SetActive(false);
        ShowMissingIngredient();
        break;
    case CookState::Cooking:
        // Makes the first shortage after cooking animate at once.
        _eventsForAnimation = 0;
        // A takeaway dish shows the order's progress instead, and leaves the rest as it was.
        if (!_cookLogic->IsMakingTakeawayOrder()) {
            _goNoResourceState->SetActive(false);
            _goCookingState->SetActive(true);
        }
        // Sets the bar now, so it does not show an old fill until the next frame's update.
        RefreshCookFill();
        break;
    case CookState::WaitForOrder:
    case CookState::GoToIngredients:
    case CookState::GoToCooking:
    case CookState::DeliverOrder:
        _goNoResourceState->SetActive(false);
        _goCookingState->SetActive(false);
        break;
    // A state without a case throws, so each new one needs a decision on its panels.
    default:
        Game::FeaturesLogic::ThrowOutOfRange("state");
    }
}

void WidgetCookOnScene::RefreshTakeawayOrder() {
    _goTakeawayOrderState->SetActive(_cookLogic->IsMakingTakeawayOrder());
    if (_cookLogic->IsMakingTakeawayOrder()) {
        const float progress = _cookLogic->GetTakeawayOrderProgress01();
        _imageTakeawayOrderFill->SetFillAmount(progress);
        // The cast truncates: 0.666 shows 66%, and 100% appears only once progress reaches 1.
        _labelTakeawayOrderProgress->SetText(fmt::format("{}%", static_cast<int>(progress * 100)));
    }
}

void WidgetCookOnScene::ShowMissingIngredient() {
    const auto missing = _cookLogic->GetMostWantedMissingIngredient();
    // With nothing missing, the panel stays as it is and no quiet try is used up.
    if (!missing) {
        return;
    }
    _goNoResourceState->SetActive(true);
    _imageRequiredResourceIcon->SetSprite(IngredientIcon(missing->Id));
    if (_eventsForAnimation > 0) {
        --_eventsForAnimation;
    } else {
        DrawAttention();
        _eventsForAnimation = QuietTriesBetweenAnimations;
    }
}

void WidgetCookOnScene::DrawAttention() {
    // Finishes an animation still running, so the new punch starts from the resting scale and not
    // from mid-swing.
    Tweens::Complete(this);
    Tweens::PunchScale(*_pivotRequiredResourceScale, Vector3(0.05f), 1, 4, 1).SetId(this);
    const auto tint = [this](Color color, float seconds) {
        return Tweens::Property(*_imageRequiredResourceIcon, &Graphic::GetColor, &Graphic::SetColor, color, seconds);
    };
    // Reddens the icon in 0.25 s, then returns it to the default colour in 0.35 s, the same colour
    // BuildView sets.
    tint(Blush, 0.25f).SetId(this).Then(tint({}, 0.35f));
}

void WidgetCookOnScene::RefreshCookFill() {
    // The callback runs in every state, but the bar has a meaning only during cooking.
    if (_cookLogic->State() == CookState::Cooking) {
        _imageCookFill->SetFillAmount(_cookLogic->GetCurrentCookTime01());
    }
}

} // namespace Ui
