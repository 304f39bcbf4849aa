#pragma once

#include "core/events/game_event.h"
#include "core/injection/owned.h"
#include "logic/income/income_model.h"
#include "logic/stations/installed_level.h"
#include "services/game_state/logic_managers.h"

namespace Core {
class GameSubscribeAggregator;
}

namespace Game::FeaturesLogic {

class ManagerBonusLogicManager;
class ManagersLogicManager;
class ProductionPointsLogicManager;
class RecipesLogicManager;
class RestaurantLogicManager;
class TransportsLogicManager;

/// The income per minute that the player is shown and that some rewards are paid in. It is estimated anew after every
/// unlock and upgrade, not measured, and within a level it never falls.
class IncomeLogicManager final : public AppSystems::ILevelLogicManager {
public:
    void Init() override;
    void PostInit() override {}
    void Uninit() override;

    double IncomePerMinute() const { return _incomePerMinute; }
    double AverageSingleIngredientResourceDepletionPerMinute() const { return _estimate.ResourceUsePerMinute; }
    double VisitorsBottleneckMultiplier() const { return _estimate.Visitors; }
    double FridgesBottleneck() const { return _estimate.Fridges; }
    double CarriersBottleneckMultiplier() const { return _estimate.Carriers; }
    double TransportBottleneckMultiplier() const { return _estimate.Transport; }
    double ProductionPointsBottleneckMultiplier() const { return _estimate.ProductionPoints; }

    void ForceRecalculateIncomePerMinute();

    /// After every estimate, higher or not.
    Core::GameEvent<> OnIncomePerMinuteChanged;

private:
    void DescribeMenu(IncomeInputs& chain) const;
    void DescribeRestaurant(IncomeInputs& chain) const;
    void DescribeFleet(Definitions::TransportType type, IncomeInputs& chain) const;
    double YieldPerMinute(const std::string& resourceId) const;

    ManagerBonusLogicManager* _bonuses = nullptr;
    ManagersLogicManager* _managers = nullptr;
    ProductionPointsLogicManager* _points = nullptr;
    RecipesLogicManager* _recipes = nullptr;
    RestaurantLogicManager* _restaurant = nullptr;
    TransportsLogicManager* _transports = nullptr;

    InstalledLevel _level;
    IncomeEstimate _estimate;
    double _incomePerMinute = 0;
    Core::Owned<Core::GameSubscribeAggregator> _subscriptions;
};

} // namespace Game::FeaturesLogic
