/*
 * Runs the service from seating to clearing: a free table and a queued visitor become an order,
 * the cook's events move that order on, and its leaving visitor frees the table again. The cook's
 * table and the order refer to each other by id, and this code keeps the two in step. `Init` has
 * to come first, because it creates the parts that the other methods use; it connects them before
 * it starts the seating routine.
 */
#include "logic/restaurant/restaurant_logic_manager.h"

#include "core/coroutines/process_aggregator.h"
#include "core/events/subscribe_aggregator.h"
#include "core/injection/dependency_scope.h"
#include "definitions/definitions_holder.h"
#include "logic/recipes/recipes_logic_manager.h"
#include "logic/stations/simulation.h"
#include "services/saving/save_trigger_manager.h"

namespace Game::FeaturesLogic {

using FeaturesData::RestaurantOrderState;

namespace {

constexpr float SeatingIntervalSeconds = 1;

} // namespace

void RestaurantLogicManager::Init() {
    Core::DependencyScope::Game().Inject(_recipes, _saves, _processes, _subscriptions);
    _level = InstalledLevel::Current();
    const auto& def = _level.Def->Restaurant;
    auto& data = _level.Data->RestaurantData;

    // Each frame they tick in the order in which they are made.
    _fridges = std::make_unique<FridgesLogic>(def.Fridges, data);
    _upgrades = std::make_unique<RestaurantUpgradesLogic>(def, data);
    // Receives the manager itself because an eaten order is billed through `ApplyRewardForOrder`.
    // That needs the cooks, which are made further down, so no order may be billed during
    // construction.
    _orders = std::make_unique<RestaurantOrdersLogic>(def, data, *this);
    _visitors = std::make_unique<VisitorsLogic>(_level.MainDefs->Visitors, def.Visitors, data);
    _cooks = std::make_unique<CooksLogic>(def.Cooks, data, *_orders, *_fridges);
    _carriers = std::make_unique<CarriersLogic>(def.Carriers, data, _level.Def->LevelMap.CarrierPathLength, *_fridges);

    ConnectParts();
    // A save made while a bill was being paid has the visitor leaving and the table not yet free.
    for (const auto& [orderId, order] : data.Orders) {
        // Calls the handler directly instead of raising the event, so other listeners do not hear
        // of old states again. States other than the leaving one have no effect here.
        HandleOrderStateChanged(orderId, order.State);
    }
    _processes->RegisterCoroutine(UpdateLogic());
}

void RestaurantLogicManager::Uninit() {
    _visitors->Uninit();
    _cooks->Uninit();
    _carriers->Uninit();
    _orders->Uninit();
    _processes->Uninit();
    _subscriptions->ClearSubscriptions();
}

bool RestaurantLogicManager::IsAnyCookReadyToUnlock() const {
    return _upgrades->EnoughToUnlockCook(_upgrades->GetNextCookIdToUnlock());
}

bool RestaurantLogicManager::IsAnyFridgeReadyToUpgrade() const {
    return std::ranges::any_of(_level.Def->Restaurant.Fridges.FridgeSlots, [this](const auto& slot) {
        return _fridges->CheckIsFridgeSlotAvailable(slot.IngredientResourceId) &&
               _fridges->EnoughToUpgrade(slot.IngredientResourceId);
    });
}

double RestaurantLogicManager::ApplyRewardForOrder(const FeaturesData::RestaurantOrderData& order,
                                                   float tipsMultiplier) {
    const double amount = _recipes->GetBasePrice(order.RecipeId) *
                          _cooks->GetCookLogic(order.CookId).GetRawDishPriceMultiplier() * order.MasterpieceMultiplier *
                          tipsMultiplier;
    _wallet.Earn(amount, Definitions::PlacementConstants::OrderBill);
    return RoundHalfToEven(amount);
}

void RestaurantLogicManager::ConnectParts() {
    const auto announceLevelUp = [this] { OnAnyRestaurantInstanceLevelUp.Invoke(); };
    _subscriptions->ListenGameEvent(_orders->OnOrderStateChanged, this,
                                    &RestaurantLogicManager::HandleOrderStateChanged);
    _subscriptions->ListenGameEvent(_cooks->OnOrderStartCooking, [this](int id) { _orders->SetOrderStartCooking(id); });
    _subscriptions->ListenGameEvent(_cooks->OnOrderDelivered, [this](int id) { _orders->SetOrderDelivered(id); });
    _subscriptions->ListenGameEvent(_cooks->OnCookLevelUp, announceLevelUp);
    _subscriptions->ListenGameEvent(_fridges->OnFridgeSlotLevelUp, announceLevelUp);
}

void RestaurantLogicManager::HandleOrderStateChanged(int orderId, RestaurantOrderState state) {
    // The table is freed as soon as the visitor gets up, while the order itself stays until it is
    // ready to dispose. A new order can therefore take the table before the old one is gone.
    if (state == RestaurantOrderState::VisitorLeaving) {
        _cooks->GetCookLogic(_orders->GetOrderData(orderId).CookId).FreeTableWithOrderId(orderId);
    }
}

Engine::Routine RestaurantLogicManager::UpdateLogic() {
    while (true) {
        SeatNextVisitor();
        ClearFinishedOrders();
        co_yield Core::CoroutineSystemWaitForSeconds(SeatingIntervalSeconds);
    }
}

void RestaurantLogicManager::SeatNextVisitor() {
    int tableId = -1;
    int visitorId = -1;
    const int cookId = _cooks->GetFreeCookIndex(tableId);
    // The table is sought first, and the visitor leaves the queue only if there is one. The other
    // way round, a visitor without a table would be lost from the queue.
    if (cookId >= 0 && _visitors->TryDequeueVisitor(visitorId)) {
        const int orderId = _orders->CreateNewOrder(visitorId, cookId, tableId);
        // The table stores the order's id, so the order has to exist first. The save waits until
        // both sides know each other.
        _cooks->GetCookLogic(cookId).AddOrderToTable(tableId, orderId);
        _saves->SaveData();
    }
}

void RestaurantLogicManager::ClearFinishedOrders() {
    int orderId = _orders->GetNextOrderIdReadyToDispose();
    // Returns early so that a pass with nothing to clear does not save.
    if (orderId < 0) {
        return;
    }
    // Asks anew after each disposal instead of walking the orders while they change. The loop ends
    // only because `DisposeOrder` takes the order out of the search.
    for (; orderId >= 0; orderId = _orders->GetNextOrderIdReadyToDispose()) {
        // The visitor goes first, as the id is read from the order that the next line disposes of.
        _visitors->DisposeVisitor(_orders->GetOrderData(orderId).VisitorId);
        _orders->DisposeOrder(orderId);
    }
    _saves->SaveData();
}

} // namespace Game::FeaturesLogic
