/*
 * Stores the running state of a restaurant: its staff, its visitors, the orders that tie them
 * together and the stock of the fridge. The records refer to each other by number and not by
 * pointer, so they can be written out and read back without mending any links. The tie between a
 * cook and an order is kept on both sides, as the cook names its active order and the order names
 * its cook.
 */
#pragma once

#include "profile/ingredients_data.h"

#include <cstdint>
#include <deque>
#include <vector>

namespace Game::FeaturesData {

enum class CookState { WaitForOrder, GoToIngredients, WaitForIngredients, GoToCooking, Cooking, DeliverOrder };
enum class CarrierState { GoToWarehouse, WaitForIngredientsLoad, GoToKitchen, WaitForIngredientsUnload };
enum class RestaurantOrderState { VisitorApproach, HasRecipe, IsCooking, Eating, VisitorLeaving, ReadyToDispose };

/// In its order ids and takeaway indexes, -1 means none.
struct CookData {
    bool Unlocked = false;
    int Level = 1;
    CookState State = CookState::WaitForOrder;
    float StateTimeSeconds = 0;
    int ActiveRestaurantOrderId = -1;
    float CookTime = 0;
    // 1 is neutral: multiplying by it changes nothing.
    float MasterpieceMultiplier = 1;
    /// The order seated at each table.
    std::vector<int> Tables;
    IngredientsContainerMultiData IngredientsContainer;
    int PendingTakeawayOrderIndex = -1;
    int ActiveTakeawayOrderIndex = -1;
};
BOOST_DESCRIBE_STRUCT(CookData, (),
                      (Unlocked, Level, State, StateTimeSeconds, ActiveRestaurantOrderId, CookTime,
                       MasterpieceMultiplier, Tables, IngredientsContainer, PendingTakeawayOrderIndex,
                       ActiveTakeawayOrderIndex))

struct CarrierData {
    bool Unlocked = false;
    int Level = 1;
    CarrierState State = CarrierState::GoToWarehouse;
    float StateTime = 0;
    float StatePath = 0;
    // The resource's id is stored with the amount, as the carrier's record does not otherwise say
    // what it holds.
    DynamicIngredientsContainerSingleData DynamicIngredientsContainer;
};
BOOST_DESCRIBE_STRUCT(CarrierData, (), (Unlocked, Level, State, StateTime, StatePath, DynamicIngredientsContainer))

struct FridgeSlotData {
    int Level = 1;
    // Only an amount: which resource it is must be known from the slot.
    IngredientsContainerSingleData IngredientsContainer;
};
BOOST_DESCRIBE_STRUCT(FridgeSlotData, (), (Level, IngredientsContainer))

struct RestaurantOrderData {
    RestaurantOrderState State = RestaurantOrderState::VisitorApproach;
    float StateTimeSeconds = 0;
    /// How long the visitor may wait and still tip.
    float OrderBonusPriceTimeSeconds = 0;
    float CurrentOrderWaitTimeSeconds = 0;
    std::string RecipeId;
    // These three start at 0, not at the -1 that means none in `CookData`, so an initial value
    // does not show that nothing has been assigned.
    int CookId = 0;
    int TableId = 0;
    int VisitorId = 0;
    /// Handed over by the cook with the dish.
    float MasterpieceMultiplier = 1;
};
BOOST_DESCRIBE_STRUCT(RestaurantOrderData, (),
                      (State, StateTimeSeconds, OrderBonusPriceTimeSeconds, CurrentOrderWaitTimeSeconds, RecipeId,
                       CookId, TableId, VisitorId, MasterpieceMultiplier))

struct VisitorData {
    int VisitorPrefabIndex = 0;
    /// Its digits choose the details of the visitor's look.
    std::int64_t VisualsSeed = 0;
};
// The check of the profile's limits recognises `VisualsSeed` by this name; under another name the
// seed would be held to the limit for time stamps.
BOOST_DESCRIBE_STRUCT(VisitorData, (), (VisitorPrefabIndex, VisualsSeed))

struct RestaurantData {
    // A deque, so that references to the cooks already there stay valid when another is added at
    // the end.
    std::deque<CookData> Cooks;
    std::deque<CarrierData> Carriers;
    // Keyed by id and not by position, so removing one order does not shift the ids of the others.
    Engine::OrderedMap<int, RestaurantOrderData> Orders;
    /// The visitors waiting outside, first in line first.
    std::vector<int> VisitorsQueue;
    Engine::OrderedMap<int, VisitorData> Visitors;
    Engine::OrderedMap<std::string, FridgeSlotData> FridgeSlots;
};
BOOST_DESCRIBE_STRUCT(RestaurantData, (), (Cooks, Carriers, Orders, VisitorsQueue, Visitors, FridgeSlots))

} // namespace Game::FeaturesData
