#pragma once

#include "engine/base/routine.h"
#include "logic/restaurant/carriers_logic.h"
#include "logic/restaurant/cooks_logic.h"
#include "logic/restaurant/fridges_logic.h"
#include "logic/restaurant/restaurant_orders_logic.h"
#include "logic/restaurant/restaurant_upgrades_logic.h"
#include "logic/restaurant/visitors_logic.h"
#include "logic/stations/installed_level.h"
#include "services/game_state/logic_managers.h"

namespace Game::FeaturesLogic {

/// Builds the restaurant's six parts and routes their events to one another. Once a second it seats a visitor and
/// clears away those who have left.
class RestaurantLogicManager final : public AppSystems::ILevelLogicManager {
public:
    void Init() override;
    void PostInit() override {}
    void Uninit() override;

    /// The parts exist from `Init` on.
    FridgesLogic& Fridges() const { return *_fridges; }
    RestaurantUpgradesLogic& Upgrades() const { return *_upgrades; }
    RestaurantOrdersLogic& Orders() const { return *_orders; }
    VisitorsLogic& Visitors() const { return *_visitors; }
    CooksLogic& Cooks() const { return *_cooks; }
    CarriersLogic& Carriers() const { return *_carriers; }

    bool IsAnyCookReadyToUnlock() const;
    bool IsAnyFridgeReadyToUpgrade() const;
    /// Credits the order's exact bill, and answers it rounded, for showing.
    double ApplyRewardForOrder(const FeaturesData::RestaurantOrderData& order, float tipsMultiplier);

    /// After a level-up of a cook or a fridge slot.
    Core::GameEvent<> OnAnyRestaurantInstanceLevelUp;

private:
    void ConnectParts();
    void HandleOrderStateChanged(int orderId, FeaturesData::RestaurantOrderState state);
    Engine::Routine UpdateLogic();
    void SeatNextVisitor();
    void ClearFinishedOrders();

    RecipesLogicManager* _recipes = nullptr;
    AppSystems::SaveTriggerManager* _saves = nullptr;
    SoftWallet _wallet;

    InstalledLevel _level;
    std::unique_ptr<FridgesLogic> _fridges;
    std::unique_ptr<RestaurantUpgradesLogic> _upgrades;
    std::unique_ptr<RestaurantOrdersLogic> _orders;
    std::unique_ptr<VisitorsLogic> _visitors;
    std::unique_ptr<CooksLogic> _cooks;
    std::unique_ptr<CarriersLogic> _carriers;
    Core::Owned<Core::ProcessAggregator> _processes;
    Core::Owned<Core::GameSubscribeAggregator> _subscriptions;
};

} // namespace Game::FeaturesLogic
