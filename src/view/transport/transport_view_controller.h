/*
 * Declares the controller that holds one view for each unlocked ship and truck, in two maps keyed
 * by the index within the fleet. Other code reads the maps and hub pivots, and hears of new views
 * through the event. Those pivots and the level definition are available only after Init.
 */
#pragma once

#include "core/events/game_event.h"
#include "definitions/production_defs.h"
#include "engine/base/ordered_map.h"
#include "services/game_state/logic_managers.h"
#include "view/transport/transport_views.h"

namespace Core {
class ResourceManager;
}
namespace Game::FeaturesLogic {
class TransportsLogicManager;
}
namespace Game::HardTutorials {
class HardTutorialAggregator;
}

namespace Game::FeaturesView {

class LobbyDialogsController;
class TransportHubView;
class TransportHubsView;

/// Makes a figure for each ship and truck that is unlocked.
class TransportViewController final : public AppSystems::ILevelViewController {
public:
    using Views = Engine::OrderedMap<int, Engine::Handle<BaseTransportView>>;

    void Init() override;
    void Uninit() override;

    const Views& ShipViews() const { return _shipViews; }
    const Views& TruckViews() const { return _truckViews; }
    // Dereferences a pointer that is null until Init has run.
    const Definitions::TransportOnLevelDef& DefOnLevel() const { return *_defOnLevel; }

    Engine::Transform& GetShipHubPivotForIndex(int index) const;
    Engine::Transform& GetTruckHubPivotForIndex(int index) const;
    Engine::Transform& GetTruckParkingPivotForIndex(int index) const;

    // Carries the type as well as the index, because ships and trucks are both numbered from 0. It
    // is also sent for the transports built during Init.
    Core::GameEvent<Definitions::TransportType, int> OnTransportViewCreated;

private:
    void CreateShip(int index);
    void CreateTruck(int index);
    // Shared by both fleets; the map, definition and hub must all belong to the same one.
    void CreateView(Views& views, const Definitions::TransportHubDef& fleet, TransportHubView& hub, int index);
    void HandleTransportClicked(Definitions::TransportType type);

    Core::Owned<Core::GameSubscribeAggregator> _subscriptions;
    FeaturesLogic::TransportsLogicManager* _transports = nullptr;
    Core::ResourceManager* _resources = nullptr;
    LobbyDialogsController* _lobbyDialogs = nullptr;
    HardTutorials::HardTutorialAggregator* _tutorialTargets = nullptr;

    const Definitions::TransportOnLevelDef* _defOnLevel = nullptr;
    Engine::Handle<TransportHubsView> _hubs;
    Views _shipViews;
    Views _truckViews;
};

} // namespace Game::FeaturesView
