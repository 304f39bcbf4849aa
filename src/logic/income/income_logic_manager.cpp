/*
 * Gathers the present state of recipes, staff, vehicles and production points into one
 * `IncomeInputs`, has `EstimateIncome` turn it into figures, and publishes the result. The whole
 * chain is described afresh on each recalculation, so nothing has to be kept in step between
 * upgrades. The highest estimate is stored in the level's data, and that is the income reported,
 * while the stage figures come from the latest estimate.
 */
#include "logic/income/income_logic_manager.h"

#include "core/events/subscribe_aggregator.h"
#include "core/injection/dependency_scope.h"
#include "definitions/global_levels_defs.h"
#include "logic/managers/manager_bonus_logic_manager.h"
#include "logic/managers/managers_logic_manager.h"
#include "logic/production/production_points_logic_manager.h"
#include "logic/recipes/recipes_logic_manager.h"
#include "logic/restaurant/restaurant_logic_manager.h"
#include "logic/transport/transports_logic_manager.h"

namespace Game::FeaturesLogic {

using Definitions::TransportType;

void IncomeLogicManager::Init() {
    Core::DependencyScope::Game().Inject(_bonuses, _managers, _points, _recipes, _restaurant, _transports,
                                         _subscriptions);
    // Needed before the first recalculation, which reads path lengths from the level's definition
    // and the record income from its data.
    _level = InstalledLevel::Current();

    // Takes any number of events and subscribes the same recalculation to each of them.
    const auto recalculateOn = [this](auto&... events) {
        (_subscriptions->ListenGameEvent(events, [this] { ForceRecalculateIncomePerMinute(); }), ...);
    };
    recalculateOn(_recipes->OnRecipeUnlocked, _restaurant->Fridges().OnFridgeSlotLevelUp);
    recalculateOn(_restaurant->Upgrades().OnCookUnlocked, _restaurant->Cooks().OnCookLevelUp);
    recalculateOn(_restaurant->Carriers().OnCarrierUnlocked, _restaurant->Carriers().OnCarrierLevelUp);
    recalculateOn(_transports->OnTransportUnlocked, _transports->OnTransportLevelUp);
    recalculateOn(_points->OnProductionPointUnlocked, _points->OnProductionPointStatUpgraded);
    recalculateOn(_managers->OnManagerUnlocked, _managers->OnManagerUpgraded);

    // Now, because quests fix their targets and prizes by the income when they are built in PostInit.
    ForceRecalculateIncomePerMinute();
}

void IncomeLogicManager::Uninit() {
    _subscriptions->ClearSubscriptions();
}

void IncomeLogicManager::ForceRecalculateIncomePerMinute() {
    IncomeInputs chain;
    DescribeMenu(chain);
    DescribeRestaurant(chain);
    DescribeFleet(TransportType::Truck, chain);
    DescribeFleet(TransportType::Ship, chain);
    _estimate = EstimateIncome(chain);

    // A reference into the level's data, so the assignment below updates the stored record.
    // Estimates of 100, 80 and 120 in turn are reported as 100, 100 and 120.
    double& highest = _level.Data->IncomeData.LastIncomePerMinute;
    if (_estimate.PerMinute > highest) {
        highest = _estimate.PerMinute;
    }
    _incomePerMinute = highest;
    OnIncomePerMinuteChanged.Invoke();
}

void IncomeLogicManager::DescribeMenu(IncomeInputs& chain) const {
    for (const auto& id : _recipes->GetAvailableRecipes()) {
        const auto& ingredients = _recipes->GetRecipeDef(id).Ingredients;
        chain.Menu.push_back({_recipes->GetBasePrice(id), _recipes->GetCookDuration(id), ingredients});
        for (const auto& [resourceId, amount] : ingredients) {
            // A resource used by several recipes is simply written again: the entry depends on the
            // resource and not on the recipe or the amount.
            chain.Supplies[resourceId] = {YieldPerMinute(resourceId),
                                          _restaurant->Fridges().GetFridgeSlotCapacity(resourceId)};
        }
    }
}

// Cooks and carriers are read by index from 0 up to the unlocked count, which relies on the
// unlocked ones coming first.
void IncomeLogicManager::DescribeRestaurant(IncomeInputs& chain) const {
    for (int index = 0; index < _restaurant->Cooks().UnlockedCooksCount(); ++index) {
        chain.CookPriceMultipliers.push_back(_restaurant->Cooks().GetCookLogic(index).GetRawDishPriceMultiplier());
    }
    for (int index = 0; index < _restaurant->Carriers().UnlockedCarriersCount(); ++index) {
        const auto& carrier = _restaurant->Carriers().GetCarrierLogic(index);
        // The path length is one way, so a path of 12 gives a round trip of 24.
        chain.Carriers.push_back(
            {carrier.GetCarrierCapacity(), carrier.GetCarrierMoveSpeed(), 2 * _level.Def->LevelMap.CarrierPathLength});
    }
    chain.Masterpiece = {_bonuses->GetRawChefMasterpieceMultiplier(),
                         static_cast<float>(_bonuses->GetRawChefMasterpieceChancePercentage())};
    chain.ChefSpeedUp = {_bonuses->GetRawChefSpeedUpMultiplier(),
                         static_cast<float>(_bonuses->GetRawChefSpeedUpChancePercentage())};
    chain.CoChefSpeedUp = _bonuses->GetCoChefCookSpeedUpMultiplier();
    chain.QueueCapacity = _restaurant->Visitors().GetEntranceQueueCapacity();
    chain.TipsTimeMultiplier = _restaurant->Upgrades().GetVisitorOrderBonusTimeMultiplier();
    chain.TipsPriceMultiplier = _restaurant->Upgrades().GetVisitorOrderBonusMultiplier();
}

// Vehicles are not tied to a route here: each unlocked one gets the mean round trip of the routes
// for its type. Routes of 10 out and 14 back, and of 20 out and 16 back, make 24 and 36, so the
// mean is 30.
void IncomeLogicManager::DescribeFleet(TransportType type, IncomeInputs& chain) const {
    float length = 0;
    float routes = 0;
    for (const auto& path : _level.Def->LevelMap.ProductionPointPathsLenght) {
        if (_points->GetProductionPointTransportType(path.ProductionPointId) == type) {
            length += path.HubToProductionPointPathLength + path.ProductionPointToHubPathLength;
            ++routes;
        }
    }
    // Without a route the length is 0, which the model reads as no trips, and the division is
    // avoided.
    const float meanRoundTrip = routes > 0 ? length / routes : 0;
    for (const auto& vehicle : _transports->GetTransports(type)) {
        if (vehicle->IsUnlocked()) {
            // Trucks and ships go into the same list, because the model adds up what they haul
            // together.
            chain.Vehicles.push_back(
                {vehicle->GetTransportCapacity(), vehicle->GetTransportMoveSpeed(), meanRoundTrip});
        }
    }
}

double IncomeLogicManager::YieldPerMinute(const std::string& resourceId) const {
    const auto& pointId = _points->GetProductionPointIdWithResource(resourceId);
    // Tested before the point's logic is asked for, so a locked point adds a yield of 0 and still
    // gets its entry in the supplies.
    if (!_points->CheckIsProductionPointUnlocked(pointId)) {
        return 0;
    }
    // The cycle has the manager's speed in it already.
    const auto& point = _points->GetProductionPointLogic(pointId);
    // A cycle counts for no more than the storage can hold. With a cycle of 20 seconds, 8 made and
    // room for 5, the yield is 3 cycles of 5, or 15 a minute.
    return 60 / point.GetCycleDuration() * std::min(point.GetProductionCount(), point.GetStorageCapacity());
}

} // namespace Game::FeaturesLogic
