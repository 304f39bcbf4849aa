#pragma once

#include "definitions/common_defs.h"
#include "engine/base/ordered_map.h"

#include <vector>

namespace Definitions {

struct CookLevelDef {
    double UpgradePrice = 0;
    float DishPriceMultiplier = 0;
};
BOOST_DESCRIBE_STRUCT(CookLevelDef, (), (UpgradePrice, DishPriceMultiplier))

struct CookOnLevelDef {
    double UnlockPrice = 0;
    std::vector<CookLevelDef> Levels;
};
BOOST_DESCRIBE_STRUCT(CookOnLevelDef, (), (UnlockPrice, Levels))

struct CooksOnLevelDef {
    int InitialCooksCount = 0;
    std::vector<CookOnLevelDef> Cooks;
};
BOOST_DESCRIBE_STRUCT(CooksOnLevelDef, (), (InitialCooksCount, Cooks))

struct CarrierLevelDef {
    double UpgradePrice = 0;
    float MoveSpeed = 0;
    double Capacity = 0;
};
BOOST_DESCRIBE_STRUCT(CarrierLevelDef, (), (UpgradePrice, MoveSpeed, Capacity))

struct CarrierOnLevelDef {
    double UnlockPrice = 0;
    std::vector<CarrierLevelDef> Levels;
};
BOOST_DESCRIBE_STRUCT(CarrierOnLevelDef, (), (UnlockPrice, Levels))

struct CarriersOnLevelDef {
    int InitialCarriersCount = 0;
    std::vector<CarrierOnLevelDef> Carriers;
};
BOOST_DESCRIBE_STRUCT(CarriersOnLevelDef, (), (InitialCarriersCount, Carriers))

struct FridgeSlotLevelDef {
    double Capacity = 0;
    double UpgradePrice = 0;
};
BOOST_DESCRIBE_STRUCT(FridgeSlotLevelDef, (), (Capacity, UpgradePrice))

struct FridgeSlotDef {
    std::string IngredientResourceId;
    std::vector<FridgeSlotLevelDef> UpgradeLevels;
};
BOOST_DESCRIBE_STRUCT(FridgeSlotDef, (), (IngredientResourceId, UpgradeLevels))

struct FridgesOnLevelDef {
    std::vector<FridgeSlotDef> FridgeSlots;
};
BOOST_DESCRIBE_STRUCT(FridgesOnLevelDef, (), (FridgeSlots))

/// How many visitors come, and how they tip.
struct VisitorsOnLevelDef {
    /// A visitor tips when served within the dish's cooking time times this.
    float OrderBonusWaitTimeMultiplier = 0;
    float OrderBonusPriceMultiplier = 0;
    std::vector<int> QueueCapacityByReputationLevel;
    std::vector<float> VisitorsPerMinuteByReputationLevel;
};
BOOST_DESCRIBE_STRUCT(VisitorsOnLevelDef, (),
                      (OrderBonusWaitTimeMultiplier, OrderBonusPriceMultiplier, QueueCapacityByReputationLevel,
                       VisitorsPerMinuteByReputationLevel))

struct RestaurantOnLevelDef {
    float CookMoveSpeed = 0;
    float VisitorMoveSpeed = 0;
    float VisitorEatTimeSeconds = 0;
    CooksOnLevelDef Cooks;
    FridgesOnLevelDef Fridges;
    CarriersOnLevelDef Carriers;
    VisitorsOnLevelDef Visitors;
};
BOOST_DESCRIBE_STRUCT(RestaurantOnLevelDef, (),
                      (CookMoveSpeed, VisitorMoveSpeed, VisitorEatTimeSeconds, Cooks, Fridges, Carriers, Visitors))

/// The cooks' templates, by cook index.
struct CooksDef {
    std::vector<std::string> CooksPrefabs;
};
BOOST_DESCRIBE_STRUCT(CooksDef, (), (CooksPrefabs))

/// The carriers' templates, by carrier index.
struct CarriersDef {
    std::vector<std::string> CarriersPrefabs;
};
BOOST_DESCRIBE_STRUCT(CarriersDef, (), (CarriersPrefabs))

/// The templates that a new visitor draws from.
struct VisitorsDef {
    std::vector<std::string> VisitorsPrefabs;
};
BOOST_DESCRIBE_STRUCT(VisitorsDef, (), (VisitorsPrefabs))

struct RecipeDef {
    std::string Icon;
    std::vector<IngredientResourcePriceDef> Ingredients;
    double BasePrice = 0;
    float BaseCookTimeSeconds = 0;
    int RequiredGlobalLevel = 0;
    /// What the islands must yield, once the other requirements are met, before the recipe can be bought.
    std::vector<IngredientResourcePriceDef> RequiredUnlockResourceIngredients;
    std::vector<std::string> RequiredUnlockRecipes;
    double UnlockPrice = 0;
};
BOOST_DESCRIBE_STRUCT(RecipeDef, (),
                      (Icon, Ingredients, BasePrice, BaseCookTimeSeconds, RequiredGlobalLevel,
                       RequiredUnlockResourceIngredients, RequiredUnlockRecipes, UnlockPrice))

struct RecipesDef {
    /// The display order. Its first recipe is known from the start.
    std::vector<std::string> RecipesOrder;
    Engine::OrderedMap<std::string, RecipeDef> Recipes;
};
BOOST_DESCRIBE_STRUCT(RecipesDef, (), (RecipesOrder, Recipes))

/// What a level changes about the recipes, by recipe id.
struct RecipesOnLevelDef {
    Engine::OrderedMap<std::string, float> CookTimeOverrides;
    Engine::OrderedMap<std::string, double> DishPriceOverrides;
};
BOOST_DESCRIBE_STRUCT(RecipesOnLevelDef, (), (CookTimeOverrides, DishPriceOverrides))

struct TakeawayOrdersDef {
    /// At least three, as the offers of a batch all look different.
    std::vector<std::string> VisitorIcons;
    std::string VipVisitorIcon;
};
BOOST_DESCRIBE_STRUCT(TakeawayOrdersDef, (), (VisitorIcons, VipVisitorIcon))

/// One possible batch of offers: three of its types are drawn.
struct TakeawayOrdersPattern {
    int Weight = 0;
    std::vector<TakeawayOrderRewardType> OrderTypes;
};
BOOST_DESCRIBE_STRUCT(TakeawayOrdersPattern, (), (Weight, OrderTypes))

/// The ranges that an offer is drawn from, both ends included.
struct TakeawayOrderGenerationDef {
    int MinRecipeVariantsCount = 0;
    int MaxRecipeVariantsCount = 0;
    int MinOrderTimeSeconds = 0;
    int MaxOrderTimeSeconds = 0;
    double MinManagersCurrencyAmount = 0;
    double MaxManagersCurrencyAmount = 0;
    /// A VIP pays with one of these.
    std::vector<std::string> LootBoxes;
};
BOOST_DESCRIBE_STRUCT(TakeawayOrderGenerationDef, (),
                      (MinRecipeVariantsCount, MaxRecipeVariantsCount, MinOrderTimeSeconds, MaxOrderTimeSeconds,
                       MinManagersCurrencyAmount, MaxManagersCurrencyAmount, LootBoxes))

struct TakeawayOrdersOnLevelDef {
    int OrdersCooldownSeconds = 0;
    double CooldownSkipHardCost = 0;
    std::vector<TakeawayOrdersPattern> OrdersPatterns;
    /// By reputation level.
    Engine::OrderedMap<int, TakeawayOrderGenerationDef> OrderGenerationParameters;
};
BOOST_DESCRIBE_STRUCT(TakeawayOrdersOnLevelDef, (),
                      (OrdersCooldownSeconds, CooldownSkipHardCost, OrdersPatterns, OrderGenerationParameters))

} // namespace Definitions
