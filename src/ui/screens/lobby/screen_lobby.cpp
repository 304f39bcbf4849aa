/*
 * Builds the lobby's menu and markers and keeps them in step with the game's logic. BuildView
 * injects the managers, attaches the child views, subscribes to game events, and then creates the
 * widgets over the world and sets the first markers. From there events drive the screen: world
 * views that appear or vanish add or drop widgets, and logic changes make the Update methods ask
 * the managers again, so the screen stores no marker state of its own. A coroutine registered last
 * keeps trying to start the main tutorial.
 */
#include "ui/screens/lobby/screen_lobby.h"

#include "logic/currencies/currencies_logic_manager.h"
#include "logic/daily_tasks/daily_tasks_logic_manager.h"
#include "logic/global_levels/global_level_logic_manager.h"
#include "logic/managers/managers_logic_manager.h"
#include "logic/offers/offers_logic_manager.h"
#include "logic/production/production_points_logic_manager.h"
#include "logic/recipes/recipes_logic_manager.h"
#include "logic/restaurant/restaurant_logic_manager.h"
#include "logic/shop/shop_logic_manager.h"
#include "logic/takeaway/takeaway_orders_logic_manager.h"
#include "logic/transport/transports_logic_manager.h"
#include "tutorial/hard_tutorial_controller.h"
#include "ui/dialogs/daily_tasks/dialog_daily_tasks.h"
#include "ui/dialogs/managers/dialog_upgrade_managers.h"
#include "ui/dialogs/recipes/dialog_recipes.h"
#include "ui/dialogs/shop/dialog_shop.h"
#include "ui/dialogs/takeaway/dialog_takeaway_orders.h"
#include "ui/framework/ui_layers.h"
#include "ui/framework/view_support.h"
#include "ui/screens/lobby/ad_offer_badges.h"
#include "ui/screens/lobby/widget_button_lobby.h"
#include "ui/screens/lobby/widget_lobby_quests_container.h"
#include "ui/screens/lobby/widget_takeaway_orders_lobby.h"
#include "view/restaurant/restaurant_view_controller.h"
#include "view/transport/transport_view_controller.h"
#include "view/world/lobby_dialogs_controller.h"

namespace Ui {

using namespace Game::FeaturesLogic;
using namespace Game::FeaturesView;
using Core::DependencyScope;

namespace {

// Compared with GlobalLevelIndex as it stands: indices 0 and 1 keep the orders button locked,
// index 2 opens it.
constexpr int FirstLevelWithTakeawayOrders = 2;
constexpr std::string_view MainTutorial = "Main";
constexpr float TutorialRetrySeconds = 1.5f;

} // namespace

NERILO_REGISTER_COMPONENT(ScreenLobby)

void ScreenLobby::BuildView() {
    // The injected pointers are null until this call, and the subscriptions, markers and world
    // widgets below dereference them, so it has to come first.
    auto& scope = DependencyScope::Game();
    scope.Inject(_uiManager, _dailyTasks, _managers, _recipes, _restaurant, _shop, _takeawayOrders, _transports,
                 _restaurantViews, _transportViews);

    _viewBuilder->AddInnerView(this, _widgetLobbyQuests);
    BuildMenu();
    _viewBuilder->AddInnerView(this, _widgetTakeawayOrdersLobby);
    _viewBuilder->AddInnerView(this, _widgetAdOffersContainer);
    // Has to follow BuildMenu, since building a lobby button unlocks it, and come before the first
    // markers, since a locked button ignores them. The level is read once here; no subscription
    // changes the lock later.
    _widgetButtonOrders->SetLockedState(scope.Resolve<GlobalLevelLogicManager>().GlobalLevelIndex() <
                                        FirstLevelWithTakeawayOrders);

    // Views that exist now get their widgets from CreateOnSceneWidgets, and those created later
    // get them through these subscriptions.
    Subscribe();
    CreateOnSceneWidgets();
    RefreshOrdersButtonState();
    UpdateAllMarkers();
    _processAggregator->RegisterCoroutine(TryStartTutorialProcess());
}

void ScreenLobby::CustomUninit() {
    // Drops the handles held in the two run-time tables before the base class does its own
    // teardown.
    _widgetsProductionPoints.clear();
    _widgetVisitors.clear();
    ScreenBase::CustomUninit();
}

void ScreenLobby::BuildMenu() {
    // The restaurant and warehouse callbacks keep this reference after BuildMenu has returned, so
    // the controller has to outlive the buttons.
    auto& sheets = DependencyScope::Game().Resolve<LobbyDialogsController>();
    const auto add = [this](const Engine::Handle<WidgetButtonLobby>& button, std::function<void()> onClick) {
        _viewBuilder->AddInnerView(this, button, std::move(onClick));
    };
    add(_widgetButtonShop, [this] { _viewBuilder->ShowShop(); });
    add(_widgetButtonManagers, [this] { _viewBuilder->ShowUpgradeManagers(DialogStateManagers::Restaurant); });
    add(_widgetButtonRestaurant, [&sheets] { sheets.ProcessClickRestaurantButton(); });
    add(_widgetButtonWarehouse, [&sheets] { sheets.ProcessClickWarehouseAndTransportButton(); });
    add(_widgetButtonOrders, [this] { _viewBuilder->ShowTakeawayOrders(); });
    add(_widgetButtonTasks, [this] { _viewBuilder->ShowDailyTasks(); });
    add(_widgetButtonRecipes, [this] { _viewBuilder->ShowRecipes(); });
}

void ScreenLobby::Subscribe() {
    auto& scope = DependencyScope::Game();
    const auto listen = [this](auto& event, auto method) {
        _subscribeAggregator->ListenGameEvent(event, this, method);
    };

    listen(_restaurantViews->OnCookViewCreated, &ScreenLobby::CreateWidgetCook);
    listen(_restaurantViews->OnVisitorViewCreated, &ScreenLobby::CreateWidgetVisitor);
    listen(_restaurantViews->OnVisitorViewDisposed, &ScreenLobby::RemoveWidgetVisitor);
    listen(_restaurantViews->OnCarrierViewCreated, &ScreenLobby::CreateCarrierTransportingWidget);
    listen(_transportViews->OnTransportViewCreated, &ScreenLobby::CreateTransportTransportingWidget);
    listen(_takeawayOrders->OnStateChanged, &ScreenLobby::RefreshOrdersButtonState);

    // A frame later, since the wallet changes before whatever was paid for does.
    _subscribeAggregator->ListenGameEvent(scope.Resolve<CurrenciesLogicManager>().OnCurrencyChanged, [this] {
        _processAggregator->FireOnNextFrame([this] { UpdateAllMarkers(); });
    });
    listen(_managers->OnManagerCardsChanged, &ScreenLobby::UpdateManagersMarker);
    listen(_recipes->OnRecipeUnlocked, &ScreenLobby::UpdateRecipesMarker);
    listen(scope.Resolve<ProductionPointsLogicManager>().OnProductionPointUnlocked, &ScreenLobby::UpdateRecipesMarker);
    listen(_restaurant->OnAnyRestaurantInstanceLevelUp, &ScreenLobby::UpdateRestaurantMarker);
    listen(scope.Resolve<OffersLogicManager>().OnOffersCreated, &ScreenLobby::UpdateShopMarker);
}

Engine::Routine ScreenLobby::TryStartTutorialProcess() {
    auto& tutorial = DependencyScope::Game().Resolve<Game::HardTutorials::HardTutorialController>();
    // Checked once, at the start. If the tutorial is already done the coroutine ends here and
    // never polls.
    if (tutorial.IsTutorialLinesCompleted(MainTutorial)) {
        co_return;
    }
    while (true) {
        while (tutorial.InProgress()) {
            co_yield Engine::NextFrame;
        }
        // An attempt is made only while this layer has no view. Either way the next check comes
        // 1.5 seconds later, so after a dialog closes the tutorial may take about that long to be
        // tried.
        if (!_viewBuilder->GetTopView(UiLayers::DialogOverScreen2)) {
            tutorial.TryStartTutorial(MainTutorial);
        }
        co_yield Core::CoroutineSystemWaitForSeconds(TutorialRetrySeconds);
    }
}

// Runs at build and one frame after each currency change. The tasks and warehouse markers are set
// nowhere else, while the managers, recipes, restaurant and shop markers also have events of their
// own. The orders marker is left out because it depends on the order state alone.
void ScreenLobby::UpdateAllMarkers() {
    UpdateManagersMarker();
    UpdateRecipesMarker();
    _widgetButtonTasks->SetMarker(_dailyTasks->IsAnyTaskCompleted() || _dailyTasks->IsAnyChestReady());
    UpdateRestaurantMarker();
    _widgetButtonWarehouse->SetMarker(_restaurant->Carriers().IsAnyCarrierReadyToUnlock() ||
                                      _transports->IsAnyTruckIsReadyToUnlock() ||
                                      _transports->IsAnyShipIsReadyToUnlock());
    UpdateShopMarker();
}

void ScreenLobby::UpdateManagersMarker() {
    _widgetButtonManagers->SetMarker(_managers->IsAnyManagerReadyToUpgrade());
}

void ScreenLobby::UpdateRecipesMarker() {
    _widgetButtonRecipes->SetMarker(_recipes->IsAnyRecipeReadyForUnlock());
}

void ScreenLobby::UpdateRestaurantMarker() {
    _widgetButtonRestaurant->SetMarker(_restaurant->IsAnyCookReadyToUnlock());
}

void ScreenLobby::UpdateShopMarker() {
    _widgetButtonShop->SetMarker(_shop->CheckAnyShopOfferReady());
}

void ScreenLobby::RefreshOrdersButtonState() {
    const TakeawayOrdersState state = _takeawayOrders->State();
    // Generated and Finished are the two states that need the player. InProgress, for example,
    // gives false, so the marker goes off and the button turns blue.
    const bool waitsForPlayer = state == TakeawayOrdersState::Generated || state == TakeawayOrdersState::Finished;

    _widgetButtonOrders->SetMarker(waitsForPlayer);
    // A copy is changed and then put back whole, so everything but the style, the click handler
    // included, stays as the button had it.
    ButtonConfig config = _widgetButtonOrders->GetConfig();
    config.Style = waitsForPlayer ? WidgetButtonStyle::YellowGradient : WidgetButtonStyle::BlueGradient;
    _widgetButtonOrders->SetConfig(config);
}

} // namespace Ui
