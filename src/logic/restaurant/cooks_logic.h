#pragma once

#include "core/injection/owned.h"
#include "logic/restaurant/cook_logic.h"

#include <memory>

namespace Core {
class GameSubscribeAggregator;
class ProcessAggregator;
} // namespace Core

namespace Game::FeaturesLogic {

/// The level's cooks, locked or not, by index. `RestaurantUpgradesLogic` hires them.
class CooksLogic {
public:
    CooksLogic(const Definitions::CooksOnLevelDef& def, FeaturesData::RestaurantData& data,
               RestaurantOrdersLogic& orders, FridgesLogic& fridges);
    void Uninit();

    int UnlockedCooksCount() const { return CountUnlocked(_cooks); }
    int MaxCooksCount() const { return static_cast<int>(_cooks.size()); }
    CookLogic& GetCookLogic(int cookIndex) const { return *_cooks.at(cookIndex); }
    /// One of the unlocked cooks, or the first while there is none.
    CookLogic& GetRandomCook() const;

    /// The first unlocked cook with a free table, and that table; both -1 when there is none.
    int GetFreeCookIndex(int& tableId) const;
    /// Gives the accepted takeaway order to a random cook.
    void AssignOrderToCook(int orderIndex) { GetRandomCook().AssignTakeawayOrder(orderIndex); }

    /// Both with the id of the table order.
    Core::GameEvent<int> OnOrderStartCooking;
    Core::GameEvent<int> OnOrderDelivered;
    Core::GameEvent<int> OnCookLevelUp;

private:
    std::vector<std::unique_ptr<CookLogic>> _cooks;
    Core::Owned<Core::ProcessAggregator> _processes;
    Core::Owned<Core::GameSubscribeAggregator> _subscriptions;
};

} // namespace Game::FeaturesLogic
