/*
 * Fills each tab with one child widget per ingredient, carrier, truck or ship. A child gets just
 * an id or an index and finds its own logic from that, so nothing is passed on about whether the
 * item is unlocked.
 */
#include "ui/dialogs/warehouse/warehouse_tab_contents.h"

#include "logic/production/production_points_logic_manager.h"
#include "logic/restaurant/restaurant_logic_manager.h"
#include "logic/transport/transports_logic_manager.h"
#include "ui/dialogs/warehouse/vehicle_widgets.h"
#include "ui/dialogs/warehouse/widget_warehouse_slot.h"
#include "ui/framework/view_support.h"

namespace Ui {

using namespace Game::FeaturesLogic;
using Core::DependencyScope;

NERILO_REGISTER_COMPONENT(WidgetTabContentWarehouse)
NERILO_REGISTER_COMPONENT(WidgetTabContentCarriers)
NERILO_REGISTER_COMPONENT(WidgetTabContentTrucks)
NERILO_REGISTER_COMPONENT(WidgetTabContentShips)

void WidgetTabContentWarehouse::BuildView() {
    const auto& points = DependencyScope::Game().Resolve<ProductionPointsLogicManager>();
    // These are the ingredients possible on the level, not those in stock. A slot that is not
    // available yet is created too and hides itself.
    for (const std::string& id : points.GetPossibleIngredientResourcesOnCurrentLevel()) {
        _viewBuilder->CreateWarehouseSlot(this, *_containerFridgeSlots, id);
    }
}

void WidgetTabContentCarriers::BuildView() {
    const auto& carriers = DependencyScope::Game().Resolve<RestaurantLogicManager>().Carriers();
    // Counts up to the maximum and not to the number hired: with a maximum of 4 and one hired,
    // rows 0 to 3 are all created.
    for (int index = 0; index < carriers.MaxCarriersCount(); ++index) {
        _viewBuilder->CreateCarrier(this, *_containerCarriers, index);
    }
}

void WidgetTabContentTrucks::BuildView() {
    const auto& trucks = DependencyScope::Game().Resolve<TransportsLogicManager>().Trucks();
    // `std::ssize` is signed, so it compares cleanly with the `int` index that the row takes. An
    // empty fleet gives no rows.
    for (int index = 0; index < std::ssize(trucks); ++index) {
        _viewBuilder->CreateTruck(this, *_containerTrucks, index);
    }
}

void WidgetTabContentShips::BuildView() {
    const auto& ships = DependencyScope::Game().Resolve<TransportsLogicManager>().Ships();
    for (int index = 0; index < std::ssize(ships); ++index) {
        _viewBuilder->CreateShip(this, *_containerShips, index);
    }
}

} // namespace Ui
