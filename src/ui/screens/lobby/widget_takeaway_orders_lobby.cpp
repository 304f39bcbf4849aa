/*
 * Shows the progress of a takeaway order by polling: a coroutine reads the order state each frame,
 * so no event subscription is needed.
 */
#include "ui/screens/lobby/widget_takeaway_orders_lobby.h"

#include "engine/ui/image.h"
#include "logic/takeaway/takeaway_orders_logic_manager.h"
#include "ui/framework/view_support.h"

namespace Ui {

using namespace Game::FeaturesLogic;

NERILO_REGISTER_COMPONENT(WidgetTakeawayOrdersLobby)

void WidgetTakeawayOrdersLobby::BuildView() {
    // Keeps the bar hidden until the coroutine has first read the state.
    _goOrderProgress->SetActive(false);
    _processAggregator->RegisterCoroutine(FollowOrder());
}

Engine::Routine WidgetTakeawayOrdersLobby::FollowOrder() {
    const auto& orders = Core::DependencyScope::Game().Resolve<TakeawayOrdersLogicManager>();
    while (true) {
        const bool inProgress = orders.State() == TakeawayOrdersState::InProgress;
        _goOrderProgress->SetActive(inProgress);
        // Progress is read only while an order is being cooked; otherwise the hidden bar keeps its
        // last fill.
        if (inProgress) {
            _imageProgressFill->SetFillAmount(orders.GetCurrentOrderProgress01());
        }
        co_yield Engine::NextFrame;
    }
}

} // namespace Ui
