/*
 * Fills the two tabs of the restaurant dialog by asking the game's logic what exists and creating
 * one row for each entry inside the tab's container. The cook and fridge rows subscribe to their
 * own events, so the tabs neither listen for changes nor refresh.
 */
#include "ui/dialogs/restaurant/restaurant_tab_contents.h"

#include "definitions/constants_defs.h"
#include "definitions/global_levels_defs.h"
#include "logic/global_levels/global_level_logic_manager.h"
#include "logic/restaurant/restaurant_logic_manager.h"
#include "ui/dialogs/managers/widget_manager_card.h"
#include "ui/dialogs/restaurant/widget_cook.h"
#include "ui/dialogs/restaurant/widget_fridge.h"
#include "ui/framework/view_support.h"

namespace Ui {

using namespace Game::FeaturesLogic;
using Core::DependencyScope;

NERILO_REGISTER_COMPONENT(WidgetTabContentCooks)
NERILO_REGISTER_COMPONENT(WidgetTabContentFridgeSlots)

void WidgetTabContentCooks::BuildView() {
    // Rows are numbered from 0, and a row keeps its index to find its cook: a maximum of 3 gives
    // rows 0, 1 and 2.
    const int count = DependencyScope::Game().Resolve<RestaurantLogicManager>().Cooks().MaxCooksCount();
    for (int index = 0; index < count; ++index) {
        _viewBuilder->CreateCook(this, *_containerCooks, index);
    }
    using namespace Definitions::ManagerConstants;
    _viewBuilder->AddInnerView(this, _widgetManagerCardChef, ManagerCardConfig::AtStation(ChefManagerId));
    _viewBuilder->AddInnerView(this, _widgetManagerCardCoChef, ManagerCardConfig::AtStation(CoChefManagerId));
}

void WidgetTabContentFridgeSlots::BuildView() {
    const auto& level = DependencyScope::Game().Resolve<GlobalLevelLogicManager>().CurrentLevelDef();
    // The rows follow the order of the current level's definition, and the ingredient id is all
    // that a fridge row needs to find its data.
    for (const Definitions::FridgeSlotDef& slot : level.Restaurant.Fridges.FridgeSlots) {
        _viewBuilder->CreateFridge(this, *_containerFridgeSlots, slot.IngredientResourceId);
    }
}

} // namespace Ui
