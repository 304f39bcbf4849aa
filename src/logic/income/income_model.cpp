/*
 * Estimates income per minute from a description of the chain, with no state of its own. It first
 * works out what the cooks could sell and how many ingredients they would use, then how much of
 * that demand each stage can cover. The lowest coverage scales the income, and tips are added on
 * top according to that same coverage.
 */
#include "logic/income/income_model.h"

#include <algorithm>
#include <functional>

namespace Game::FeaturesLogic {

namespace {

using Dish = IncomeInputs::Dish;
using Hauler = IncomeInputs::Hauler;

constexpr float Minute = 60;
/// Added to every cooking time.
constexpr float CookAndVisitorAverageMovementTime = 3;
constexpr float TablesPerCook = 2;
/// How many tables one place in the queue keeps busy.
constexpr float TablesPerQueuePlace = 4.2f;

// `std::invoke` lets `value` be a member pointer, a function or a lambda, which is why callers can
// pass `&Dish::Price` directly.
template <class Items, class Value>
double Sum(const Items& items, Value value) {
    double sum = 0;
    for (const auto& item : items) {
        sum += std::invoke(value, item);
    }
    return sum;
}

template <class Items, class Value>
double Mean(const Items& items, Value value) {
    // An empty list gives 0 rather than a division by zero, so a kitchen without cooks earns
    // nothing.
    return items.empty() ? 0 : Sum(items, value) / static_cast<double>(items.size());
}

/// A demand of nothing is always met.
double Coverage(double supply, double demand) {
    // A supply of 30 against a demand of 40 gives 0.75; a surplus still gives 1, so it cannot make
    // up for another stage.
    return demand == 0 ? 1 : std::clamp(supply / demand, 0.0, 1.0);
}

float Expected(const IncomeInputs::Luck& luck) {
    // The average factor over many dishes: a multiplier of 3 with a chance of 25 percent gives 2 *
    // 0.25 + 1 = 1.5. A chance above 100 counts as 100.
    return (luck.Multiplier - 1) * std::clamp(luck.ChancePercent / 100, 0.0f, 1.0f) + 1;
}

/// A vehicle whose fleet has no route makes none.
float TripsPerMinute(const Hauler& hauler) {
    // A round trip of 30 at speed 5 takes 6 seconds, which makes 10 trips a minute.
    return hauler.RoundTripLength > 0 ? Minute / (hauler.RoundTripLength / hauler.Speed) : 0;
}

double HauledPerMinute(const Hauler& hauler) {
    return hauler.Capacity * TripsPerMinute(hauler);
}

double IngredientsIn(const Dish& dish) {
    return Sum(dish.Ingredients, &Definitions::IngredientResourcePriceDef::Amount);
}

double IngredientsPerCookPerMinute(const Dish& dish) {
    // With 4 ingredients and 9 seconds of cooking, the cycle is 12 seconds, so one cook uses 20 a
    // minute.
    return IngredientsIn(dish) * (Minute / (dish.CookSeconds + CookAndVisitorAverageMovementTime));
}

/// A trip brings no more than the carrier's share of an average slot.
double FridgeIntakePerMinute(const IncomeInputs& chain) {
    const double slot = Mean(chain.Supplies, [](const auto& entry) { return entry.second.FridgeCapacity; });
    return Sum(chain.Carriers, [&](const Hauler& carrier) {
        // With a mean slot of 30 and three carriers, a carrier that could lift 15 is counted at
        // 10. Without carriers this is not run, so there is no division by zero.
        return std::min(carrier.Capacity, slot / static_cast<double>(chain.Carriers.size())) * TripsPerMinute(carrier);
    });
}

/// The mean and not the least: a scarce resource holds back only the dishes that need it.
double IslandsCoverage(const IncomeInputs& chain, double usePerMinute) {
    Engine::OrderedMap<std::string, double> demands;
    for (const Dish& dish : chain.Menu) {
        for (const auto& [resourceId, amount] : dish.Ingredients) {
            demands[resourceId] += amount;
        }
    }
    const double totalDemand = Sum(chain.Menu, IngredientsIn);
    return Mean(demands, [&](const auto& demand) {
        // The total use is split by each resource's part in the menu. If the dishes need 5 of A
        // and 1 of B, a use of 60 asks for 50 and 10; yields of 25 and 10 cover 0.5 and 1, so the
        // mean is 0.75. `at` requires a supply entry for whatever the menu uses.
        return Coverage(chain.Supplies.at(demand.first).YieldPerMinute, usePerMinute * demand.second / totalDemand);
    });
}

} // namespace

IncomeEstimate EstimateIncome(const IncomeInputs& chain) {
    const auto cooks = static_cast<float>(chain.CookPriceMultipliers.size());
    const double incomePerDish = Mean(chain.CookPriceMultipliers, std::identity{}) * Mean(chain.Menu, &Dish::Price) *
                                 Expected(chain.Masterpiece);
    const auto cookSeconds = static_cast<float>(Mean(chain.Menu, &Dish::CookSeconds));
    // The speed-ups shorten the cooking but not the walking: 12 seconds with factors of 1.5 and 2
    // become 4, and the cycle is 7.
    const float dishCycle =
        cookSeconds / Expected(chain.ChefSpeedUp) / chain.CoChefSpeedUp + CookAndVisitorAverageMovementTime;
    const float dishesPerMinute = Minute / dishCycle * cooks;
    const double usePerMinute = Mean(chain.Menu, IngredientsPerCookPerMinute) * cooks;

    IncomeEstimate estimate;
    // The lower bound of 1 keeps an empty set of supplies from dividing by zero.
    estimate.ResourceUsePerMinute = usePerMinute / static_cast<double>(std::max<size_t>(chain.Supplies.size(), 1));
    // One visitor is seated each second at most.
    estimate.Visitors =
        std::min(Coverage(Minute, dishesPerMinute),
                 Coverage(static_cast<float>(chain.QueueCapacity) * TablesPerQueuePlace, TablesPerCook * cooks));
    estimate.Fridges = Coverage(FridgeIntakePerMinute(chain), usePerMinute);
    estimate.Carriers = Coverage(Sum(chain.Carriers, HauledPerMinute), usePerMinute);
    estimate.Transport = Coverage(Sum(chain.Vehicles, HauledPerMinute), usePerMinute);
    estimate.ProductionPoints = IslandsCoverage(chain, usePerMinute);

    const double bottleneck = std::min(
        {estimate.Visitors, estimate.Fridges, estimate.Carriers, estimate.Transport, estimate.ProductionPoints});
    // Tips reach their full share before the bottleneck reaches 1. With a time multiplier of 2 the
    // threshold is 0.5, so a bottleneck of 0.25 earns half of the extra. A multiplier of 1 makes
    // the threshold 0 and the share 1.
    const double tippingShare = Coverage(bottleneck, 1 - 1 / chain.TipsTimeMultiplier);
    estimate.PerMinute =
        bottleneck * incomePerDish * dishesPerMinute * ((chain.TipsPriceMultiplier - 1) * tippingShare + 1);
    return estimate;
}

} // namespace Game::FeaturesLogic
