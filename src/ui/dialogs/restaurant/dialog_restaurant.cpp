/*
 * Describes the sheet's two tabs to `BuildTabs`, each with its button, its title, a function that
 * creates its content and an optional check.
 */
#include "ui/dialogs/restaurant/dialog_restaurant.h"

#include "generated/labels_map.h"
#include "logic/restaurant/restaurant_logic_manager.h"
#include "ui/dialogs/restaurant/restaurant_tab_contents.h"
#include "ui/framework/view_support.h"
#include "ui/kit/tabs/widget_tab_button.h"

namespace Ui {

using Engine::Transform;
using Generated::LabelsMap;

NERILO_REGISTER_COMPONENT(DialogRestaurant)

void DialogRestaurant::BuildView(DialogRestaurantState initialState) {
    // The check below captures this reference and runs after `BuildView` has returned; it refers
    // to the resolved manager, not to a local copy.
    auto& restaurant = Core::DependencyScope::Game().Resolve<Game::FeaturesLogic::RestaurantLogicManager>();
    // The tabs must stand in the order of `DialogRestaurantState`, whose values serve as tab
    // indices: Cooks is 0 and Fridges is 1.
    BuildTabs({{_widgetTabButtonCooks, LabelsMap::TabName_Cooks,
                [this](Transform& pivot) { return _viewBuilder->CreateTabContentCooks(this, pivot); },
                [&restaurant] { return restaurant.IsAnyCookReadyToUnlock(); }},
               {_widgetTabButtonFridges, LabelsMap::TabName_Fridge,
                [this](Transform& pivot) { return _viewBuilder->CreateTabContentFridgeSlots(this, pivot); }, nullptr}},
              static_cast<int>(initialState));
}

} // namespace Ui
