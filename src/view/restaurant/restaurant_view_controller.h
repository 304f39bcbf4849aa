/*
 * Declares the controller that owns the restaurant's figures by id and tells other code when they
 * come and go. Other code reads the view maps and listens to the four events, while the private
 * methods change the maps in answer to game events. Init has to run before the camera pivots are
 * used, since they read the current layout.
 */
#pragma once

#include "core/events/game_event.h"
#include "core/injection/owned.h"
#include "engine/base/ordered_map.h"
#include "services/game_state/logic_managers.h"
#include "view/restaurant/carrier_view.h"
#include "view/restaurant/cook_view.h"
#include "view/restaurant/visitor_view.h"

namespace Game::FeaturesLogic {
class ManagersLogicManager;
}
namespace Game::HardTutorials {
class HardTutorialAggregator;
}

namespace Game::FeaturesView {

class LobbyDialogsController;
class ManagerView;
class RestaurantView;

/// Shows the restaurant: the layout that fits its cooks, and a figure for everyone in it.
class RestaurantViewController final : public AppSystems::ILevelViewController {
public:
    // Keyed by the simulation's id for the cook, visitor or carrier, so an event's id can be
    // looked up directly.
    template <typename View>
    using Views = Engine::OrderedMap<int, Engine::Handle<View>>;

    void Init() override;
    void Uninit() override;

    const Views<CookView>& CookViews() const { return _cookViews; }
    const Views<VisitorView>& VisitorViews() const { return _visitorViews; }
    const Views<CarrierView>& CarrierViews() const { return _carrierViews; }

    /// Those of the active layout.
    Engine::Transform* PivotCameraTargetCooks() const;
    Engine::Transform* PivotCameraTargetFridges() const;
    Engine::Transform* PivotCameraTargetCarriers() const;

    /// The first layout with room for so many.
    RestaurantConfigurationView& GetConfiguration(int cooksCount) const;

    // The created events are sent once the view is in its map, initialised and given its layout.
    // They are also sent for the figures built during Init, so a listener that subscribes later
    // must read the maps for those.
    Core::GameEvent<int> OnCookViewCreated;
    Core::GameEvent<int> OnVisitorViewCreated;
    Core::GameEvent<int> OnVisitorViewDisposed;
    Core::GameEvent<int> OnCarrierViewCreated;

private:
    void Subscribe();
    // Does the costly switch only when the fitting layout differs from the current one, but
    // refreshes the managers' waypoints either way.
    void ApplyCurrentConfiguration();
    void SwitchTo(RestaurantConfigurationView& layout);
    void ConnectTapTargets(const RestaurantConfigurationView& layout);
    void HandleNewCookAppeared(int cookId);
    void CreateCook(int cookId);
    /// One who is not spawned was there when the game was saved.
    void CreateVisitor(int visitorId, bool isSpawn);
    void CreateCarrier(int carrierId);
    void CreateManagers();
    void DestroyVisitor(int visitorId);
    template <typename View>
    View& AddView(Views<View>& views, int id, const std::string& prefab);

    Core::ResourceManager* _resources = nullptr;
    Core::Owned<Core::GameSubscribeAggregator> _subscriptions;
    FeaturesLogic::RestaurantLogicManager* _restaurant = nullptr;
    LobbyDialogsController* _lobbyDialogs = nullptr;
    AppSystems::MainGamePartContext* _context = nullptr;
    FeaturesLogic::ManagersLogicManager* _managers = nullptr;
    HardTutorials::HardTutorialAggregator* _tutorialTargets = nullptr;

    Views<VisitorView> _visitorViews;
    Views<CookView> _cookViews;
    Views<CarrierView> _carrierViews;
    Engine::Handle<RestaurantView> _restaurantView;
    // Empty until Init picks a layout; the create methods and the camera pivots rely on it being
    // set.
    Engine::Handle<RestaurantConfigurationView> _currentConfigurationView;
    // The manager slots stay empty until a manager with the matching bonus is unlocked, so they
    // are tested before use.
    Engine::Handle<ManagerView> _chefManagerView;
    Engine::Handle<ManagerView> _coChefManagerView;
    /// Ends the layouts' taps.
    Engine::Lifetime _installed;
};

} // namespace Game::FeaturesView
