#pragma once

#include "definitions/production_defs.h"
#include "definitions/quests_defs.h"
#include "definitions/restaurant_defs.h"

namespace Definitions {

enum class GlobalLevelLimitIncreaseEntity { Cook, Carrier, Truck, Ship };

/// A note on what a level brings. For display only: the real counts are in the level's tables.
struct IGlobalLevelFeatureDef : Core::PolymorphicRecord {};
BOOST_DESCRIBE_STRUCT(IGlobalLevelFeatureDef, (), ())

inline namespace GlobalLevels {
inline namespace NewFeaturesVisual {

struct LimitIncreaseGlobalLevelFeatureDef : IGlobalLevelFeatureDef {
    GlobalLevelLimitIncreaseEntity LimitIncreaseEntity{};
    int CurrentLimit = 0;
    int NextLimit = 0;
};
BOOST_DESCRIBE_STRUCT(LimitIncreaseGlobalLevelFeatureDef, (IGlobalLevelFeatureDef),
                      (LimitIncreaseEntity, CurrentLimit, NextLimit))

struct NewManagerGlobalLevelFeatureDef : IGlobalLevelFeatureDef {
    std::string ManagerId;
};
BOOST_DESCRIBE_STRUCT(NewManagerGlobalLevelFeatureDef, (IGlobalLevelFeatureDef), (ManagerId))

struct NewResourceGlobalLevelFeatureDef : IGlobalLevelFeatureDef {
    std::string IngredientResourceId;
};
BOOST_DESCRIBE_STRUCT(NewResourceGlobalLevelFeatureDef, (IGlobalLevelFeatureDef), (IngredientResourceId))

} // namespace NewFeaturesVisual
} // namespace GlobalLevels

Core::Kinds<LimitIncreaseGlobalLevelFeatureDef, NewManagerGlobalLevelFeatureDef, NewResourceGlobalLevelFeatureDef>
KindsOf(const IGlobalLevelFeatureDef*);

struct ProductionPointPathDef {
    std::string ProductionPointId;
    float HubToProductionPointPathLength = 0;
    float ProductionPointToHubPathLength = 0;
};
BOOST_DESCRIBE_STRUCT(ProductionPointPathDef, (),
                      (ProductionPointId, HubToProductionPointPathLength, ProductionPointToHubPathLength))

/// The lengths of the ways that carriers and vehicles travel, in the units of their speeds.
struct LevelMapDef {
    float CarrierPathLength = 0;
    float HubToParkingPathLength = 0;
    std::vector<ProductionPointPathDef> ProductionPointPathsLenght;
};
BOOST_DESCRIBE_STRUCT(LevelMapDef, (), (CarrierPathLength, HubToParkingPathLength, ProductionPointPathsLenght))

/// What the player is given on first entering a level.
struct GlobalLevelInitialValuesDef {
    std::vector<PriceDef> Currencies;
    std::vector<IngredientResourcePriceDef> IngredientResourcesInFridges;
};
BOOST_DESCRIBE_STRUCT(GlobalLevelInitialValuesDef, (), (Currencies, IngredientResourcesInFridges))

/// One map of the game, with all the tables that belong to it.
struct GlobalLevelDef {
    std::string SceneName;
    /// The price of moving here from the level before.
    double UnlockPrice = 0;
    LevelMapDef LevelMap;
    GlobalLevelInitialValuesDef InitialValues;
    std::vector<std::shared_ptr<IGlobalLevelFeatureDef>> NewFeatures;
    std::vector<std::shared_ptr<IGlobalLevelFeatureDef>> NewFeaturesOnMap;
    LootBoxRewardDef LootBoxReward;
    float IncomeMultiplier = 0;
    std::string MultiplierIconSprite;
    RestaurantOnLevelDef Restaurant;
    RecipesOnLevelDef Recipes;
    WarehouseOnLevelDef Warehouse;
    ProductionPointsOnLevelDef ProductionPoints;
    TransportOnLevelDef Transport;
    TakeawayOrdersOnLevelDef TakeawayOrders;
    ReputationLevelsDef ReputationLevels;
    DailyTasksDef DailyTasks;
};
BOOST_DESCRIBE_STRUCT(GlobalLevelDef, (),
                      (SceneName, UnlockPrice, LevelMap, InitialValues, NewFeatures, NewFeaturesOnMap, LootBoxReward,
                       IncomeMultiplier, MultiplierIconSprite, Restaurant, Recipes, Warehouse, ProductionPoints,
                       Transport, TakeawayOrders, ReputationLevels, DailyTasks))

struct GlobalLevelsDef {
    /// Level ids in play order. Play begins at index 1; entry 0 is a placeholder.
    std::vector<std::string> GlobalLevelsOrder;
    Engine::OrderedMap<std::string, GlobalLevelDef> GlobalLevels;
};
BOOST_DESCRIBE_STRUCT(GlobalLevelsDef, (), (GlobalLevelsOrder, GlobalLevels))

} // namespace Definitions
