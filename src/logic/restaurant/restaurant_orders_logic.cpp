/*
 * Takes a table order through its states and times the visitor's wait, which decides about the
 * tips. Outside calls choose the recipe and report the cooking and delivery, while the frame tick
 * counts the wait and ends the meal. The bill is then paid through the restaurant manager and
 * enters the income averages. State changes are announced by `SetStateInner`, and the manager
 * frees the cook's table on that event.
 */
#include "logic/restaurant/restaurant_orders_logic.h"

#include "core/coroutines/process_aggregator.h"
#include "core/helpers/random_pick.h"
#include "core/injection/dependency_scope.h"
#include "logic/recipes/recipes_logic_manager.h"
#include "logic/restaurant/restaurant_logic_manager.h"
#include "logic/stations/simulation.h"
#include "services/time/time_manager.h"

namespace Game::FeaturesLogic {

namespace {

constexpr std::int64_t MinuteMs = 60'000;

template <class Orders, class Test>
int FirstOrderId(const Orders& orders, Test test) {
    for (const auto& [id, order] : orders) {
        if (test(order)) {
            return id;
        }
    }
    return -1;
}

} // namespace

RestaurantOrdersLogic::RestaurantOrdersLogic(const Definitions::RestaurantOnLevelDef& def,
                                             FeaturesData::RestaurantData& data, RestaurantLogicManager& restaurant)
    : _restaurant(restaurant), _def(def), _data(data) {
    Core::DependencyScope::Game().Inject(_recipes, _time, _processes);
    _processes->RegisterCoroutine(EveryFrame([this](float deltaTime) { UpdateLogic(deltaTime); }));
}

void RestaurantOrdersLogic::Uninit() {
    _processes->Uninit();
}

int RestaurantOrdersLogic::GetOrderIdWithVisitorId(int visitorId) const {
    return FirstOrderId(_data.Orders, [&](const auto& order) { return order.VisitorId == visitorId; });
}

int RestaurantOrdersLogic::GetNextOrderIdReadyToDispose() const {
    return FirstOrderId(_data.Orders, [](const auto& order) { return order.State == State::ReadyToDispose; });
}

float RestaurantOrdersLogic::GetOrderWaitingTime01(int orderId) const {
    const auto& order = GetOrderData(orderId);
    // This is the share of the bonus time still left: 5 seconds waited out of 20 give 0.75. At 20
    // it reaches 0, which `ProcessEatFinish` takes as no tips.
    return Progress01(order.OrderBonusPriceTimeSeconds - order.CurrentOrderWaitTimeSeconds,
                      order.OrderBonusPriceTimeSeconds);
}

int RestaurantOrdersLogic::CreateNewOrder(int visitorId, int cookId, int tableId) {
    const int orderId = LowestFreeId(_data.Orders);
    auto& order = _data.Orders[orderId];
    order.CookId = cookId;
    order.TableId = tableId;
    order.VisitorId = visitorId;
    // Comes last because listeners may look the order up by its id and need its cook, table and
    // visitor.
    SetStateInner(orderId, State::VisitorApproach);
    return orderId;
}

void RestaurantOrdersLogic::ChooseRecipe(int orderId) {
    auto& order = _data.Orders.at(orderId);
    const auto menu = _recipes->GetAvailableRecipes();
    order.RecipeId = Core::RandomPick::GetRandomElement(menu);
    // Fixed when the recipe is chosen, so a later change of the cooking time does not move the
    // limit. A dish of 10 seconds with a multiplier of 2 allows a wait of 20.
    order.OrderBonusPriceTimeSeconds =
        _recipes->GetCookDuration(order.RecipeId) * _def.Visitors.OrderBonusWaitTimeMultiplier;
    SetStateInner(orderId, State::HasRecipe);
}

void RestaurantOrdersLogic::SetMasterpieceMultiplier(int orderId, float multiplier) {
    _data.Orders.at(orderId).MasterpieceMultiplier = multiplier;
}

void RestaurantOrdersLogic::ProcessEatFinish(int orderId) {
    // Paying can complete a quest, which saves. Saved still eating, the visitor would pay again after a restart.
    auto& order = _data.Orders.at(orderId);
    order.State = State::VisitorLeaving;

    // Eating does not cost the tips, since the waiting time stops growing once the order is no
    // longer cooking.
    const bool tips = GetOrderWaitingTime01(orderId) > 0;
    const double bill = _restaurant.ApplyRewardForOrder(order, tips ? _def.Visitors.OrderBonusPriceMultiplier : 1);
    OnOrderBillPaid.Invoke(orderId, bill, tips);
    // Announces the state that was so far only stored, and restarts its clock. The table is freed
    // by this event, thus after the bill is paid.
    SetStateInner(orderId, State::VisitorLeaving);
    RecalculateIncomePerMinute(bill);
}

void RestaurantOrdersLogic::SetStateInner(int orderId, State state) {
    auto& order = _data.Orders.at(orderId);
    order.State = state;
    order.StateTimeSeconds = 0;
    OnOrderStateChanged.Invoke(orderId, state);
}

void RestaurantOrdersLogic::RecalculateIncomePerMinute(double newBillPrice) {
    const std::int64_t now = _time->ScenicScaledTimestampMs();
    _billsLast3Minutes.push_back({now, newBillPrice});
    // The new bill has an age of 0 and so survives, while those older than three minutes drop out.
    std::erase_if(_billsLast3Minutes, [now](const Bill& bill) { return now - bill.Time > 3 * MinuteMs; });

    double total = 0;
    _averageOverOneMinute = 0;
    for (const Bill& bill : _billsLast3Minutes) {
        total += bill.Price;
        // Bills of 30 now, 60 from 20 seconds ago and 30 from 150 seconds ago give 90 for the last
        // minute and 120 / 3 = 40 per minute over three.
        _averageOverOneMinute += now - bill.Time <= MinuteMs ? bill.Price : 0;
    }
    _averageOverThreeMinutes = total / 3;
}

void RestaurantOrdersLogic::UpdateLogic(float deltaTime) {
    // Handlers of the events raised in here must not add or remove orders, as that would disturb
    // the loop. Seating and disposal run in the manager's own routine.
    for (auto& [id, order] : _data.Orders) {
        switch (order.State) {
        case State::HasRecipe:
        case State::IsCooking:
            // Adds up over both states: 4 seconds until the cook starts and 6 of cooking make a
            // wait of 10.
            order.CurrentOrderWaitTimeSeconds += deltaTime;
            break;
        case State::Eating:
            if (order.StateTimeSeconds > _def.VisitorEatTimeSeconds) {
                ProcessEatFinish(id);
            }
            break;
        case State::VisitorApproach:
        case State::VisitorLeaving:
        case State::ReadyToDispose:
            break;
        default:
            ThrowOutOfRange("state");
        }
        // Added after the check, so a meal ends in the first frame that begins with the eating
        // time exceeded.
        order.StateTimeSeconds += deltaTime;
    }
}

} // namespace Game::FeaturesLogic
