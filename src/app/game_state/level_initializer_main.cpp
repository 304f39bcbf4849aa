/*
 * Builds the managers of a single level, starts them in a fixed sequence and stops them again.
 * Registering makes and binds all of the logic and all of the views before the first Init runs.
 * The logic then goes through two phases, with the longer-lived loot box and reward managers
 * refreshed between them, and the views start last. Those two managers must already be bound in
 * the Game scope when a level is initialized.
 */
#include "app/game_state/level_initializer_main.h"

#include "logic/ad_offers/ad_offers_logic_manager.h"
#include "logic/daily_tasks/daily_tasks_logic_manager.h"
#include "logic/income/income_logic_manager.h"
#include "logic/level_state/level_state_logic_manager.h"
#include "logic/loot_boxes/loot_boxes_logic_manager.h"
#include "logic/managers/manager_bonus_logic_manager.h"
#include "logic/managers/managers_logic_manager.h"
#include "logic/production/production_points_logic_manager.h"
#include "logic/recipes/recipes_logic_manager.h"
#include "logic/reputation/reputation_level_logic_manager.h"
#include "logic/restaurant/restaurant_logic_manager.h"
#include "logic/rewards/rewards_logic_manager.h"
#include "logic/shop/shop_logic_manager.h"
#include "logic/takeaway/takeaway_orders_logic_manager.h"
#include "logic/transport/transports_logic_manager.h"
#include "logic/warehouse/warehouse_logic_manager.h"
#include "view/loot_boxes/loot_boxes_view_controller.h"
#include "view/loot_boxes/offers_view_controller.h"
#include "view/production/production_points_view_controller.h"
#include "view/restaurant/restaurant_view_controller.h"
#include "view/transport/transport_view_controller.h"
#include "view/transport/warehouse_view_controller.h"
#include "view/world/environment_view.h"
#include "view/world/lobby_dialogs_controller.h"
#include "view/world/vfx_common_view_controller.h"

namespace AppSystems {

using namespace Game::FeaturesLogic;
using namespace Game::FeaturesView;

// The order here is the order of construction, of Init, of PostInit and of Uninit. A constructor
// can resolve just the managers above its own line, while an Init can resolve the whole list.
void LevelInitializerMain::RegisterLogicManagers() {
    _logic.Add<AdOffersLogicManager>();
    _logic.Add<ReputationLevelLogicManager>();
    _logic.Add<ManagersLogicManager>();
    _logic.Add<ManagerBonusLogicManager>();
    _logic.Add<ProductionPointsLogicManager>();
    _logic.Add<RecipesLogicManager>();
    _logic.Add<WarehouseLogicManager>();
    _logic.Add<RestaurantLogicManager>();
    _logic.Add<TransportsLogicManager>();
    _logic.Add<LevelStateLogicManager>();
    _logic.Add<IncomeLogicManager>();
    _logic.Add<DailyTasksLogicManager>();
    _logic.Add<TakeawayOrdersLogicManager>();
    _logic.Add<ShopLogicManager>();
}

// Made after all the logic, so a view's constructor can already resolve any logic manager of the
// level.
void LevelInitializerMain::RegisterViewControllers() {
    _views.Add<OffersViewController>();
    _views.Add<VfxCommonViewController>();
    _views.Add<LootBoxesViewController>();
    _views.Add<WarehouseViewController>();
    _views.Add<LobbyDialogsController>();
    _views.Add<RestaurantViewController>();
    _views.Add<ProductionPointsViewController>();
    _views.Add<TransportViewController>();
    _views.Add<EnvironmentViewController>();
}

void LevelInitializerMain::InitializeLevel() {
    RegisterLogicManagers();
    RegisterViewControllers();

    // The logic has to be started before the two calls below, which resolve what this level has
    // bound.
    _logic.Init();
    // These two outlast a level, so they take their dependencies afresh with each.
    Core::DependencyScope::Game().Resolve<LootBoxesLogicManager>().InjectDependencies();
    Core::DependencyScope::Game().Resolve<RewardsLogicManager>().InjectDependencies();
    // Held back until the two longer-lived managers point at this level, so that a PostInit which
    // goes through them does not reach the previous one.
    _logic.PostInit();
    // Last, so that the views find logic that has finished both of its phases.
    _views.Init();
}

void LevelInitializerMain::Uninit() {
    // The reverse of the start: the views stop while the logic they use is still bound and
    // running.
    _views.Uninit();
    _logic.Uninit();
}

} // namespace AppSystems
