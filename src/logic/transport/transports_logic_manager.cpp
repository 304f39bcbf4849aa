/*
 * Ties the saved records of ships and trucks to live vehicles, unlocks them in index order, ticks
 * the unlocked ones every frame and picks the island for the next trip. Init comes first, since it
 * injects the collaborators and builds the fleets that the other methods read. The initial
 * vehicles, purchases and the cheat all end in UnlockTransportNoCharge, which marks the record,
 * raises the events and asks for a save. An order is worked out afresh at each request from the
 * islands' stock, the warehouse's stock and the trips under way.
 */
#include "logic/transport/transports_logic_manager.h"

#include "core/coroutines/process_aggregator.h"
#include "core/events/subscribe_aggregator.h"
#include "core/injection/dependency_scope.h"
#include "definitions/constants_defs.h"
#include "definitions/global_levels_defs.h"
#include "logic/production/production_points_logic_manager.h"
#include "logic/stations/simulation.h"
#include "logic/warehouse/warehouse_logic_manager.h"
#include "services/saving/save_trigger_manager.h"

namespace Game::FeaturesLogic {

using namespace Definitions;
using namespace FeaturesData;

void TransportsLogicManager::Init() {
    Core::DependencyScope::Game().Inject(_points, _warehouse, _saves, _processes, _subscriptions);
    _level = InstalledLevel::Current();
    _ships = CreateFleet(Type::Ship, _level.Def->Transport.ShipsHub, _level.Data->ShipTransporters);
    _trucks = CreateFleet(Type::Truck, _level.Def->Transport.TrucksHub, _level.Data->TruckTransporters);
    // With an InitialCount of 2, vehicles 0 and 1 start unlocked. Records restored as unlocked
    // pass through without events or a save. A count beyond the fleet's records throws.
    for (const Type type : {Type::Ship, Type::Truck}) {
        for (int index = 0; index < FleetOf(type).Def->InitialCount; ++index) {
            UnlockTransportNoCharge(type, index);
        }
    }
    // Registered last, so that a tick finds both fleets built and the initial vehicles unlocked.
    _processes->RegisterCoroutine(EveryFrame([this](float deltaTime) { UpdateLogic(deltaTime); }));
}

void TransportsLogicManager::Uninit() {
    _subscriptions->ClearSubscriptions();
    _processes->Uninit();
}

const TransportData& TransportsLogicManager::GetTransportData(Type type, int index) const {
    return FleetOf(type).Data->at(index);
}

int TransportsLogicManager::GetUnlockedTransportCount(Type type) const {
    return CountUnlocked(GetTransports(type));
}

double TransportsLogicManager::GetTransportUnlockPrice(Type type, int index) const {
    return GetTransportLogic(type, index).GetUnlockPrice();
}

int TransportsLogicManager::GetNextTransportIndexToUnlock(Type type) const {
    const Fleet& fleet = FleetOf(type);
    return NextToUnlock(*fleet.Data, fleet.Def->Transports);
}

bool TransportsLogicManager::CheckIsTransportAvailableToUnlock(
    Type type, int index, std::optional<UnlockPreviousTransportLockReason>* lockReason) const {
    // The test for a negative index matters once everything is unlocked: the next index is then
    // -1, and IsNextAffordable passes that very -1 in, which would otherwise count as a match.
    return AvailableIf(index >= 0 && index == GetNextTransportIndexToUnlock(type), lockReason, {type});
}

bool TransportsLogicManager::EnoughToUnlockTransport(Type type, int index) const {
    // Availability goes first because the price lookup throws for an index outside the fleet, such
    // as -1.
    return CheckIsTransportAvailableToUnlock(type, index) && _wallet.CanAfford(GetTransportUnlockPrice(type, index));
}

bool TransportsLogicManager::TryUnlockTransport(Type type, int index) {
    // Payment is the last condition, so an index that is out of turn costs nothing.
    if (!CheckIsTransportAvailableToUnlock(type, index) ||
        !_wallet.TryPay(GetTransportUnlockPrice(type, index), PlacementConstants::TransportUnlock)) {
        return false;
    }
    UnlockTransportNoCharge(type, index);
    return true;
}

void TransportsLogicManager::UnlockTransportNoCharge(Type type, int index) {
    // The exchange returns the old flag, so unlocking a vehicle twice raises no second event. The
    // fleet is const here, but its record is reached through a pointer and stays writable.
    if (std::exchange(FleetOf(type).Data->at(index).Unlocked, true)) {
        return;
    }
    (type == Type::Ship ? OnShipUnlocked : OnTruckUnlocked).Invoke(index);
    OnTransportUnlocked.Invoke(type, index);
    // Asked for after the listeners have run.
    _saves->SaveData();
}

void TransportsLogicManager::CheatUnlockNextTransport(Type type) {
    if (const int next = GetNextTransportIndexToUnlock(type); next >= 0) {
        UnlockTransportNoCharge(type, next);
    }
}

std::optional<TransportDeliveryOrderData> TransportsLogicManager::GenerateDeliveryOrder(Type type) const {
    // Every idle vehicle asks every frame, so this makes no lists.
    const ProductionPointLogic* best = nullptr;
    double leastStock = 0;
    for (const auto& [id, point] : _points->UnlockedProductionPoints()) {
        const std::string& resourceId = point->GetStoredResourceId();
        if (point->TransportType() != type || point->GetStoredResourceCount() <= 0 ||
            IsBeingFetched(type, resourceId)) {
            continue;
        }
        const double stock = _warehouse->GetWarehouseSlotStoredValue(resourceId);
        // The strict comparison keeps the first of equals: with warehouse stocks of 5, 2 and 2,
        // the second island wins.
        if (!best || stock < leastStock) {
            best = point.get();
            leastStock = stock;
        }
    }
    if (!best) {
        return std::nullopt;
    }
    return TransportDeliveryOrderData{best->PointId(), best->GetStoredResourceId()};
}

TransportsLogicManager::Fleet TransportsLogicManager::CreateFleet(Type type, const TransportHubDef& def,
                                                                  std::deque<TransportData>& data) {
    // Must precede the loop, where `data[index]` is unchecked and needs a record for each
    // definition.
    AddMissingRecords(data, def.Transports);
    Fleet fleet{&def, &data, {}};
    for (int index = 0; index < std::ssize(def.Transports); ++index) {
        auto vehicle = std::make_unique<TransportLogic>(type, def.Transports[index], _level.Def->LevelMap, data[index]);
        // Type and index are captured by value, because the event is raised long after this loop
        // has ended.
        _subscriptions->ListenGameEvent(vehicle->OnLevelUp,
                                        [this, type, index] { OnTransportLevelUp.Invoke(type, index); });
        fleet.Logic.push_back(std::move(vehicle));
    }
    return fleet;
}

const TransportsLogicManager::Fleet& TransportsLogicManager::FleetOf(Type type) const {
    switch (type) {
    case Type::Ship:
        return _ships;
    case Type::Truck:
        return _trucks;
    }
    ThrowOutOfRange("transportType");
}

bool TransportsLogicManager::IsNextAffordable(Type type) const {
    return EnoughToUnlockTransport(type, GetNextTransportIndexToUnlock(type));
}

// Compares resources, not islands, so two islands with the same resource get one outbound vehicle
// of a type at a time. Once that vehicle leaves the GoToProductionPoint state, the resource is
// open to others again.
bool TransportsLogicManager::IsBeingFetched(Type type, const std::string& resourceId) const {
    return std::ranges::any_of(GetTransports(type), [&](const auto& vehicle) {
        const auto& order = vehicle->GetCurrentOrderData();
        return vehicle->State() == TransportState::GoToProductionPoint && order && order->ResourceId == resourceId;
    });
}

// Vehicles tick one after another, so a trip that one has just begun already counts in
// IsBeingFetched when the next asks for an order.
void TransportsLogicManager::UpdateLogic(float deltaTime) {
    TickUnlocked(Ships(), deltaTime);
    TickUnlocked(Trucks(), deltaTime);
}

} // namespace Game::FeaturesLogic
