/*
 * Holds the stored state of one global level as plain records, gathered under
 * `MainGamePartLevelData`. The records carry no logic: their initial values describe a level that
 * has just begun, and other code changes them in place. Production points, containers and
 * transporters are held by value, while takeaway orders and rewards sit behind shared pointers.
 * The describe macro after each record lists the members that generic code, such as the check of
 * the profile's limits, can visit.
 */
#pragma once

#include "definitions/common_defs.h"
#include "profile/quest_data.h"
#include "profile/restaurant_data.h"

#include <optional>

namespace Game::FeaturesData {

enum class TransportState {
    Idle,
    GoToProductionPoint,
    GoToWarehouse,
    WaitForIngredientsLoad,
    WaitForIngredientsUnload
};

struct LevelStateData {
    /// Whether the level's starting grants have been given.
    bool LevelInitialized = false;
};
// A member left out of such a list still compiles, but code that walks the records never sees it,
// so a new member has to be added in both places.
BOOST_DESCRIBE_STRUCT(LevelStateData, (), (LevelInitialized))

struct ProductionPointData {
    // The three levels are stored apart, so each can rise without the others.
    int ProductionCycleDurationLevel = 1;
    int ProductionCountLevel = 1;
    int StorageCapacityLevel = 1;
    double AccumulatedTime = 0;
    IngredientsContainerSingleData AccumulatedIngredients;
};
BOOST_DESCRIBE_STRUCT(ProductionPointData, (),
                      (ProductionCycleDurationLevel, ProductionCountLevel, StorageCapacityLevel, AccumulatedTime,
                       AccumulatedIngredients))

/// A point is unlocked exactly when it has a record here.
struct ProductionPointsData {
    Engine::OrderedMap<std::string, ProductionPointData> ProductionPoints;
};
BOOST_DESCRIBE_STRUCT(ProductionPointsData, (), (ProductionPoints))

struct WarehouseData {
    Engine::OrderedMap<std::string, IngredientsContainerSingleData> WarehouseContainers;
};
BOOST_DESCRIBE_STRUCT(WarehouseData, (), (WarehouseContainers))

/// A takeaway order on offer.
struct GeneratedOrderData {
    Definitions::TakeawayOrderRewardType RewardType{};
    /// How many of each dish.
    Engine::OrderedMap<std::string, int> Recipes;
    // Pointers to the base let one list mix kinds of reward; the concrete kind is known only at
    // run time.
    std::vector<std::shared_ptr<IRewardData>> Rewards;
    int VisitorIconId = 0;
};
BOOST_DESCRIBE_STRUCT(GeneratedOrderData, (), (RewardType, Recipes, Rewards, VisitorIconId))

struct OrderProgressData {
    // No valid position, so a fresh record names no order.
    int OrderIndex = -1;
    Engine::OrderedMap<std::string, int> FinishedRecipes;
};
BOOST_DESCRIBE_STRUCT(OrderProgressData, (), (OrderIndex, FinishedRecipes))

/// The takeaway orders.
struct OrdersData {
    /// On the game clock.
    std::int64_t LastOrderCompletedTimestampMs = 0;
    // Null in a fresh level, so test it before use.
    std::shared_ptr<OrderProgressData> OrderInProgress;
    std::vector<std::shared_ptr<GeneratedOrderData>> GeneratedOrders;
    // Starts at 0 and not at -1, so the value alone does not tell whether there is any order.
    int BestOrderIndex = 0;
};
BOOST_DESCRIBE_STRUCT(OrdersData, (), (LastOrderCompletedTimestampMs, OrderInProgress, GeneratedOrders, BestOrderIndex))

struct TransportDeliveryOrderData {
    std::string ProductionPointId;
    std::string ResourceId;
};
BOOST_DESCRIBE_STRUCT(TransportDeliveryOrderData, (), (ProductionPointId, ResourceId))

/// A ship or a truck.
struct TransportData {
    bool Unlocked = false;
    int Level = 1;
    TransportState State = TransportState::Idle;
    float StateTime = 0;
    float StatePath = 0;
    // Named like the type for a fixed resource, but its own type is the dynamic one, which also
    // stores the resource's id. The member's name is part of the stored format, so renaming it
    // would lose the saved cargo.
    DynamicIngredientsContainerSingleData IngredientsContainerSingleData;
    std::optional<TransportDeliveryOrderData> DeliveryOrderData;
};
BOOST_DESCRIBE_STRUCT(TransportData, (),
                      (Unlocked, Level, State, StateTime, StatePath, IngredientsContainerSingleData, DeliveryOrderData))

struct LevelIncomeData {
    /// The highest estimate reached on the level.
    double LastIncomePerMinute = 0;
};
BOOST_DESCRIBE_STRUCT(LevelIncomeData, (), (LastIncomePerMinute))

/// Everything that starts afresh on a new global level.
struct MainGamePartLevelData {
    LevelStateData LevelState;
    // The type is qualified because the member has the same name and would otherwise change what
    // that name means within the struct.
    FeaturesData::RestaurantData RestaurantData;
    ProductionPointsData ProductionPoints;
    WarehouseData Warehouse;
    OrdersData Orders;
    // Adding to either end of a deque leaves references to its other elements valid, which a
    // growing vector does not promise.
    std::deque<TransportData> ShipTransporters;
    std::deque<TransportData> TruckTransporters;
    ReputationLevelData ReputationLevel;
    LevelIncomeData IncomeData;
};
BOOST_DESCRIBE_STRUCT(MainGamePartLevelData, (),
                      (LevelState, RestaurantData, ProductionPoints, Warehouse, Orders, ShipTransporters,
                       TruckTransporters, ReputationLevel, IncomeData))

} // namespace Game::FeaturesData
