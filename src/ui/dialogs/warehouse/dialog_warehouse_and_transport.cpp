/*
 * Builds a sheet with four tabs over the base class's tab handling. Each tab is described by its
 * button, its label, a function that creates its content under a pivot and, except for the
 * warehouse, a check for something ready to unlock. `BuildTabs` receives the whole list along with
 * the tab to open first.
 */
#include "ui/dialogs/warehouse/dialog_warehouse_and_transport.h"

#include "definitions/constants_defs.h"
#include "generated/labels_map.h"
#include "logic/restaurant/restaurant_logic_manager.h"
#include "logic/transport/transports_logic_manager.h"
#include "tutorial/hard_tutorial_aggregator.h"
#include "ui/dialogs/warehouse/warehouse_tab_contents.h"
#include "ui/framework/view_support.h"
#include "ui/kit/tabs/widget_tab_button.h"

namespace Ui {

using namespace Game::FeaturesLogic;
using Engine::Transform;
using Generated::LabelsMap;

NERILO_REGISTER_COMPONENT(DialogWarehouseAndTransport)

void DialogWarehouseAndTransport::BuildView(State initialState) {
    // The checks below capture these by reference and are kept by the tabs, so both logic objects
    // must outlive the sheet's use of them.
    auto& carriers = Core::DependencyScope::Game().Resolve<RestaurantLogicManager>().Carriers();
    auto& transports = Core::DependencyScope::Game().Resolve<TransportsLogicManager>();
    // The order must match `DialogWarehouseAndTransportState`, as states are cast to and from tab
    // indexes: `Trucks` is 2, so its entry stands third. Moving one without the other would open
    // the wrong tab.
    BuildTabs({{_widgetTabButtonWarehouse, LabelsMap::TabName_Warehouse,
                [this](Transform& pivot) { return _viewBuilder->CreateTabContentWarehouse(this, pivot); }, nullptr},
               {_widgetTabButtonCarriers, LabelsMap::TabName_Carriers,
                [this](Transform& pivot) { return _viewBuilder->CreateTabContentCarriers(this, pivot); },
                [&carriers] { return carriers.IsAnyCarrierReadyToUnlock(); }},
               {_widgetTabButtonTrucks, LabelsMap::TabName_Trucks,
                [this](Transform& pivot) { return _viewBuilder->CreateTabContentTrucks(this, pivot); },
                [&transports] { return transports.IsAnyTruckIsReadyToUnlock(); }},
               {_widgetTabButtonBoats, LabelsMap::TabName_Ships,
                [this](Transform& pivot) { return _viewBuilder->CreateTabContentShips(this, pivot); },
                [&transports] { return transports.IsAnyShipIsReadyToUnlock(); }}},
              static_cast<int>(initialState));
    _hardTutorialAggregator->Bind(this, _widgetTabButtonBoats->ButtonRect(),
                                  Definitions::HardTutorialElements::WidgetButtonTabShips, true);
}

} // namespace Ui
