/*
 * Shows the dish a guest waits for and how much of the waiting time is left. The widget starts
 * with no order and looks for the one that belongs to its visitor whenever an order changes state;
 * once found, the id is kept until the next BuildView. Order events decide whether the bubble is
 * visible, while the ring is refreshed every frame.
 */
#include "ui/on_scene/widget_visitor_on_scene.h"

#include "engine/animation/tween.h"
#include "engine/ui/image.h"
#include "logic/restaurant/restaurant_logic_manager.h"
#include "logic/stations/simulation.h"
#include "ui/framework/view_support.h"
#include "ui/kit/preloaded_sprite.h"
#include "view/restaurant/restaurant_view_controller.h"

namespace Ui {

using namespace Engine;
using Game::FeaturesData::RestaurantOrderState;

NERILO_REGISTER_COMPONENT(WidgetVisitorOnScene)

void WidgetVisitorOnScene::BuildView(int visitorIndex) {
    const auto& scope = Core::DependencyScope::Game();
    scope.Inject(_restaurantLogic);
    const auto& visitors = scope.Resolve<Game::FeaturesView::RestaurantViewController>().VisitorViews();
    InitOnSceneBase(visitors.at(visitorIndex)->GetTransform());
    _visitorIndex = visitorIndex;
    // Forgets the order of an earlier build, so that the search starts again for this visitor.
    _orderId = -1;
    // A punch tween killed midway can leave the pivot at an odd scale, so each build starts from
    // 1.
    _pivotAnimatedTransform->SetLocalScale(Vector3(1));

    _subscribeAggregator->ListenGameEvent(
        _restaurantLogic->Orders().OnOrderStateChanged,
        [this](int orderId, RestaurantOrderState) { HandleOrderStateChanged(orderId); });
    EveryFrame([this] { RefreshTips(); });
    RefreshView();
}

void WidgetVisitorOnScene::CustomUninit() {
    // Stops the punch started in RefreshView, which carries this widget as its id.
    Tweens::Kill(this);
    WidgetGameBase::CustomUninit();
}

void WidgetVisitorOnScene::HandleOrderStateChanged(int orderId) {
    // Without an order yet, a change to any order may be the one that assigns it to this visitor.
    // Afterwards other guests' orders are ignored.
    if (_orderId < 0 || orderId == _orderId) {
        RefreshView();
    }
}

void WidgetVisitorOnScene::TryFindOrder() {
    if (_orderId < 0) {
        // A negative result leaves the widget without an order, and the next order event tries
        // again.
        _orderId = _restaurantLogic->Orders().GetOrderIdWithVisitorId(_visitorIndex);
    }
}

bool WidgetVisitorOnScene::IsWaitingForDish() const {
    if (_orderId < 0) {
        return false;
    }
    switch (_restaurantLogic->Orders().GetOrderState(_orderId)) {
    case RestaurantOrderState::HasRecipe:
    case RestaurantOrderState::IsCooking:
        return true;
    case RestaurantOrderState::VisitorApproach:
    case RestaurantOrderState::Eating:
    case RestaurantOrderState::VisitorLeaving:
    case RestaurantOrderState::ReadyToDispose:
        return false;
    }
    // Reached only by a state that the switch does not list.
    Game::FeaturesLogic::ThrowOutOfRange("state");
}

void WidgetVisitorOnScene::RefreshView() {
    TryFindOrder();
    GetObject().SetActive(IsWaitingForDish());
    if (!IsWaitingForDish()) {
        return;
    }
    const auto& order = _restaurantLogic->Orders().GetOrderData(_orderId);
    _imageOrderDishIcon->SetSprite(DishIcon(order.RecipeId));
    RefreshTips();
    // The punch marks a fresh order; the move on to IsCooking refreshes the bubble without it.
    if (order.State == RestaurantOrderState::HasRecipe) {
        Tweens::PunchScale(*_pivotAnimatedTransform, Vector3(0.13f), 1, 4, 1).SetId(this);
    }
}

void WidgetVisitorOnScene::RefreshTips() {
    // Called every frame, even before an order is found, so it checks for itself. At 0.25 the ring
    // is a quarter full; at 0 its active part is hidden.
    if (IsWaitingForDish()) {
        const float timeLeft = _restaurantLogic->Orders().GetOrderWaitingTime01(_orderId);
        _goTipsFillActive->SetActive(timeLeft > 0);
        _imageWaitFill->SetFillAmount(timeLeft);
    }
}

} // namespace Ui
