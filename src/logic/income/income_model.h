#pragma once

#include "definitions/common_defs.h"
#include "engine/base/ordered_map.h"

#include <vector>

namespace Game::FeaturesLogic {

/// The state of the chain from island to table, as far as the income depends on it.
struct IncomeInputs {
    struct Dish {
        double Price = 0;
        float CookSeconds = 0;
        std::vector<Definitions::IngredientResourcePriceDef> Ingredients;
    };
    /// A carrier or a vehicle.
    struct Hauler {
        double Capacity = 0;
        float Speed = 0;
        float RoundTripLength = 0;
    };
    struct Supply {
        /// 0 while the island is locked.
        double YieldPerMinute = 0;
        double FridgeCapacity = 0;
    };
    /// Something that multiplies a figure for a share of the dishes.
    struct Luck {
        float Multiplier = 1;
        float ChancePercent = 0;
    };

    /// At least one.
    std::vector<Dish> Menu;
    /// For every resource that the menu uses.
    Engine::OrderedMap<std::string, Supply> Supplies;
    std::vector<float> CookPriceMultipliers;
    std::vector<Hauler> Carriers;
    std::vector<Hauler> Vehicles;
    Luck Masterpiece;
    Luck ChefSpeedUp;
    float CoChefSpeedUp = 1;
    int QueueCapacity = 0;
    float TipsTimeMultiplier = 1;
    float TipsPriceMultiplier = 1;
};

/// The five stages are each the share, from 0 to 1, of the kitchen's appetite that the stage can meet.
struct IncomeEstimate {
    double PerMinute = 0;
    double ResourceUsePerMinute = 0;
    double Visitors = 0;
    double Fridges = 0;
    double Carriers = 0;
    double Transport = 0;
    double ProductionPoints = 0;
};

/// What the kitchen could sell if nothing held it back, scaled down by the weakest stage.
IncomeEstimate EstimateIncome(const IncomeInputs& chain);

} // namespace Game::FeaturesLogic
