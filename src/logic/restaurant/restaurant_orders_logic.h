#pragma once

#include "core/events/game_event.h"
#include "core/injection/owned.h"
#include "definitions/restaurant_defs.h"
#include "profile/restaurant_data.h"

namespace AppSystems {
class TimeManager;
}

namespace Core {
class ProcessAggregator;
}

namespace Game::FeaturesLogic {

class RecipesLogicManager;
class RestaurantLogicManager;

/// The orders at the tables, from seating to the bill. The visitor's view does the walking, so `VisitorApproach` lasts
/// until it calls `ChooseRecipe`, and `VisitorLeaving` until it calls `SetVisitorLeft`.
class RestaurantOrdersLogic {
public:
    using State = FeaturesData::RestaurantOrderState;

    RestaurantOrdersLogic(const Definitions::RestaurantOnLevelDef& def, FeaturesData::RestaurantData& data,
                          RestaurantLogicManager& restaurant);
    void Uninit();

    const FeaturesData::RestaurantOrderData& GetOrderData(int orderId) const { return _data.Orders.at(orderId); }
    State GetOrderState(int orderId) const { return GetOrderData(orderId).State; }
    /// Both -1 when there is none.
    int GetOrderIdWithVisitorId(int visitorId) const;
    int GetNextOrderIdReadyToDispose() const;
    /// The share that is left of the time within which the visitor tips.
    float GetOrderWaitingTime01(int orderId) const;

    int CreateNewOrder(int visitorId, int cookId, int tableId);
    void ChooseRecipe(int orderId);
    void SetOrderStartCooking(int orderId) { SetStateInner(orderId, State::IsCooking); }
    void SetMasterpieceMultiplier(int orderId, float multiplier);
    void SetOrderDelivered(int orderId) { SetStateInner(orderId, State::Eating); }
    /// Pays the bill and sends the visitor away.
    void ProcessEatFinish(int orderId);
    void SetVisitorLeft(int orderId) { SetStateInner(orderId, State::ReadyToDispose); }
    void DisposeOrder(int orderId) { _data.Orders.erase(orderId); }
    void SetStateInner(int orderId, State state);

    /// What the bills really came to, as of the last one, to hold against the estimated income.
    double CalculatedAverageIncomePerMinute3Min() const { return _averageOverThreeMinutes; }
    double CalculatedAverageIncomePerMinute1Min() const { return _averageOverOneMinute; }
    void RecalculateIncomePerMinute(double newBillPrice);

    Core::GameEvent<int, State> OnOrderStateChanged;
    /// The order, its rounded bill and whether that holds a tip.
    Core::GameEvent<int, double, bool> OnOrderBillPaid;

private:
    struct Bill {
        std::int64_t Time = 0;
        double Price = 0;
    };

    void UpdateLogic(float deltaTime);

    RecipesLogicManager* _recipes = nullptr;
    AppSystems::TimeManager* _time = nullptr;
    RestaurantLogicManager& _restaurant;

    const Definitions::RestaurantOnLevelDef& _def;
    FeaturesData::RestaurantData& _data;
    std::vector<Bill> _billsLast3Minutes;
    double _averageOverThreeMinutes = 0;
    double _averageOverOneMinute = 0;
    Core::Owned<Core::ProcessAggregator> _processes;
};

} // namespace Game::FeaturesLogic
