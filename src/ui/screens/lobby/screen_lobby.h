/*
 * Holds the lobby screen's state: pointers to the game's managers, handles to its child views, and
 * tables of widgets created at run time. BuildView fills the pointers and wires the rest;
 * afterwards the private methods mostly run as event handlers or deferred callbacks. Besides
 * BuildView, the class offers three const accessors, for two anchor rectangles and the production
 * point widgets. The methods are defined in two source files, one for the menu and markers and one
 * for the widgets over the world.
 */
#pragma once

#include "engine/base/ordered_map.h"
#include "engine/base/routine.h"
#include "ui/screens/screen_base.h"

namespace Definitions {
enum class TransportType;
}

namespace Game::FeaturesLogic {
class DailyTasksLogicManager;
class ManagersLogicManager;
class RecipesLogicManager;
class RestaurantLogicManager;
class ShopLogicManager;
class TakeawayOrdersLogicManager;
class TransportsLogicManager;
} // namespace Game::FeaturesLogic

namespace Game::FeaturesView {
class RestaurantViewController;
class TransportViewController;
} // namespace Game::FeaturesView

namespace Ui {

class UiManager;
class WidgetAdOffersContainerLobby;
class WidgetButtonLobby;
class WidgetLobbyQuestsContainer;
class WidgetProductionPointOnScene;
class WidgetTakeawayOrdersLobby;
class WidgetVisitorOnScene;

/// The main screen while a level is played: the quests, the menu, and every widget that floats over the world.
class ScreenLobby final : public ScreenBase {
public:
    using ProductionPointWidgets = Engine::OrderedMap<std::string, Engine::Handle<WidgetProductionPointOnScene>>;

    void BuildView();

    /// Where a station is brought to while its sheet is open.
    Engine::RectTransform& CameraTargetFocusRect() const { return *_pivotCameraTargetFocus; }
    Engine::RectTransform& PivotTutorialPointer() const { return *_pivotTutorialPointer; }
    /// By point id, locked or not.
    const ProductionPointWidgets& WidgetsProductionPoints() const { return _widgetsProductionPoints; }

private:
    // Empties both widget tables, then hands over to the base class.
    void CustomUninit() override;
    void BuildMenu();
    void Subscribe();
    Engine::Routine TryStartTutorialProcess();

    void UpdateAllMarkers();
    void UpdateManagersMarker();
    void UpdateRecipesMarker();
    void UpdateRestaurantMarker();
    void UpdateShopMarker();
    // Unlike the marker methods above, this also restyles its button. It follows the order state
    // and is not part of UpdateAllMarkers.
    void RefreshOrdersButtonState();

    // Covers the views that exist when the screen is built. The creation methods below are shared
    // with the events for later views.
    void CreateOnSceneWidgets();
    void CreateWidgetCook(int cookIndex);
    void CreateWidgetVisitor(int visitorIndex);
    // Expects an index that CreateWidgetVisitor has stored; any other makes the map lookup throw.
    void RemoveWidgetVisitor(int visitorIndex);
    void CreateCarrierTransportingWidget(int carrierIndex);
    // The index is looked up among the views of the given type, so a truck and a ship may have the
    // same one.
    void CreateTransportTransportingWidget(Definitions::TransportType transportType, int index);
    Engine::Transform& EffectsPivot() const;

    // Like the pointers after it, this is not owned here, and is null until BuildView injects it.
    UiManager* _uiManager = nullptr;
    Game::FeaturesLogic::DailyTasksLogicManager* _dailyTasks = nullptr;
    Game::FeaturesLogic::ManagersLogicManager* _managers = nullptr;
    Game::FeaturesLogic::RecipesLogicManager* _recipes = nullptr;
    Game::FeaturesLogic::RestaurantLogicManager* _restaurant = nullptr;
    Game::FeaturesLogic::ShopLogicManager* _shop = nullptr;
    Game::FeaturesLogic::TakeawayOrdersLogicManager* _takeawayOrders = nullptr;
    Game::FeaturesLogic::TransportsLogicManager* _transports = nullptr;
    Game::FeaturesView::RestaurantViewController* _restaurantViews = nullptr;
    Game::FeaturesView::TransportViewController* _transportViews = nullptr;

    // Parent of the production point widgets alone; the other widgets over the world hang from
    // EffectsPivot.
    Engine::Handle<Engine::RectTransform> _containerOnSceneWidgets;
    Engine::Handle<Engine::RectTransform> _pivotTutorialPointer;
    Engine::Handle<Engine::RectTransform> _pivotCameraTargetFocus;
    Engine::Handle<WidgetLobbyQuestsContainer> _widgetLobbyQuests;
    Engine::Handle<WidgetTakeawayOrdersLobby> _widgetTakeawayOrdersLobby;
    Engine::Handle<WidgetAdOffersContainerLobby> _widgetAdOffersContainer;
    Engine::Handle<WidgetButtonLobby> _widgetButtonShop;
    Engine::Handle<WidgetButtonLobby> _widgetButtonManagers;
    Engine::Handle<WidgetButtonLobby> _widgetButtonRestaurant;
    Engine::Handle<WidgetButtonLobby> _widgetButtonWarehouse;
    Engine::Handle<WidgetButtonLobby> _widgetButtonOrders;
    Engine::Handle<WidgetButtonLobby> _widgetButtonTasks;
    Engine::Handle<WidgetButtonLobby> _widgetButtonRecipes;

    // By visitor index. Kept because each visitor's widget is removed singly when its view is
    // disposed. Cook, carrier and transport widgets have no such handler, so their handles are not
    // stored.
    std::map<int, Engine::Handle<WidgetVisitorOnScene>> _widgetVisitors;
    ProductionPointWidgets _widgetsProductionPoints;

    // Names the handles to the screen's parts. The injected pointers and the two run-time tables
    // are left out, since BuildView and the methods it calls fill those.
    NERILO_FIELDS(ScreenLobby, ScreenBase, _containerOnSceneWidgets, _pivotTutorialPointer, _pivotCameraTargetFocus,
                  _widgetLobbyQuests, _widgetTakeawayOrdersLobby, _widgetAdOffersContainer, _widgetButtonShop,
                  _widgetButtonManagers, _widgetButtonRestaurant, _widgetButtonWarehouse, _widgetButtonOrders,
                  _widgetButtonTasks, _widgetButtonRecipes)
};

} // namespace Ui
