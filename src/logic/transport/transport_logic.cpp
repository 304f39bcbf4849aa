/*
 * Drives one vehicle that carries ingredients from a production point to the warehouse. Each tick
 * either asks for a delivery order, moves the vehicle along its path, or lets it wait before
 * another try at loading. State, distance covered and time in the state live in the vehicle's
 * record, while the length of the current path is cached beside it. State changes go through
 * SetStateInner, which keeps these values in step and tells the listeners.
 */
#include "logic/transport/transport_logic.h"

#include "core/injection/dependency_scope.h"
#include "definitions/constants_defs.h"
#include "definitions/global_levels_defs.h"
#include "engine/base/exception.h"
#include "logic/production/production_points_logic_manager.h"
#include "logic/stations/simulation.h"
#include "logic/transport/transports_logic_manager.h"
#include "logic/warehouse/warehouse_logic_manager.h"
#include "services/saving/save_trigger_manager.h"

namespace Game::FeaturesLogic {

using namespace Definitions;
using namespace FeaturesData;

namespace {

// Returns a reference into the map, valid for as long as the map is. A point without a path
// throws, since a made-up length would falsify the trip.
const ProductionPointPathDef& PathTo(const std::string& pointId, const LevelMapDef& map) {
    const auto found =
        std::ranges::find(map.ProductionPointPathsLenght, pointId, &ProductionPointPathDef::ProductionPointId);
    if (found == map.ProductionPointPathsLenght.end()) {
        throw Engine::Exception("The level's map has no path to " + pointId);
    }
    return *found;
}

} // namespace

TransportLogic::TransportLogic(TransportType type, const TransportDef& def, const LevelMapDef& levelMap,
                               TransportData& data)
    : WorkerLogic(def, data),
      _type(type),
      _levelMap(levelMap),
      _cargo(data.IngredientsContainerSingleData, GetTransportCapacity()) {
    Core::DependencyScope::Game().Inject(_points, _transports, _warehouse, _saves);
}

float TransportLogic::GetPathProgress01() const {
    // A waiting state has a path length of 0, for which Progress gives 0 instead of dividing.
    return Progress(_data.StatePath, _cachedPathLength);
}

bool TransportLogic::TryUpgradeLevel() {
    if (!TryBuyNextLevel(PlacementConstants::TransportUpgradeLevel)) {
        return false;
    }
    // The cargo keeps its own copy of the limit, so it is renewed after the purchase and before
    // listeners and the save see the new level.
    _cargo.SetCapacity(GetTransportCapacity());
    OnLevelUp.Invoke();
    _saves->SaveData();
    return true;
}

void TransportLogic::TickLogic(float deltaTime) {
    // Read before this tick's time is added. With ticks of 0.25 s, the tick that starts a wait
    // leaves 0.25, the next three bring it to 1, and the fourth tries again.
    const bool waited = _data.StateTime >= RetrySeconds;
    switch (State()) {
    case TransportState::Idle:
        // An idle vehicle asks on each tick, without the retry delay. Returning here skips the
        // time added below, so a trip that has just begun starts at 0.
        TryTakeOrder();
        return;
    case TransportState::GoToProductionPoint:
    case TransportState::WaitForIngredientsLoad:
        // Arriving and having waited long enough lead to the same attempt, which is why the two
        // states share a case.
        if (State() == TransportState::GoToProductionPoint ? Travel(deltaTime) : waited) {
            ProcessProductionPointReached();
        }
        break;
    case TransportState::GoToWarehouse:
    case TransportState::WaitForIngredientsUnload:
        if (State() == TransportState::GoToWarehouse ? Travel(deltaTime) : waited) {
            ProcessWarehouseReached();
        }
        break;
    default:
        ThrowOutOfRange("state");
    }
    _data.StateTime += deltaTime;
}

const TransportDeliveryOrderData& TransportLogic::Order() const {
    if (!_data.DeliveryOrderData) {
        throw Engine::Exception("The vehicle has no delivery order");
    }
    return *_data.DeliveryOrderData;
}

bool TransportLogic::Travel(float deltaTime) {
    // At speed 2 and ticks of 0.5 s the vehicle covers 1 per tick, so a path of 3 ends on the
    // third. Any overshoot is dropped when the next state resets the distance.
    _data.StatePath += GetTransportMoveSpeed() * deltaTime;
    return _data.StatePath >= _cachedPathLength;
}

void TransportLogic::TryTakeOrder() {
    _data.DeliveryOrderData = _transports->GenerateDeliveryOrder(_type);
    // Without an order the vehicle stays idle and asks again on the next tick. A new order is
    // already in the record when listeners hear of the trip.
    if (_data.DeliveryOrderData) {
        SetStateInner(TransportState::GoToProductionPoint);
    }
}

void TransportLogic::ProcessProductionPointReached() {
    auto& point = _points->GetProductionPointLogic(Order().ProductionPointId);
    // Going back into the waiting state resets its time, so each failed try starts another full
    // wait and raises the state event again. Any stock above zero is enough to load; the vehicle
    // does not hold out for a full cargo.
    if (point.GetStoredResourceCount() == 0 || GetTransportCapacity() == 0) {
        SetStateInner(TransportState::WaitForIngredientsLoad);
        return;
    }
    double taken = 0;
    double loaded = 0;
    point.TryWithdrawIngredient(GetTransportCapacity(), taken);
    _cargo.TryAdd(Order().ResourceId, taken, loaded);
    SetStateInner(TransportState::GoToWarehouse);
}

void TransportLogic::ProcessWarehouseReached() {
    double unloaded = 0;
    // The order names the resource, so it must still be there for the unloading and is dropped
    // only afterwards.
    _warehouse->TryAddIngredient(Order().ResourceId, _cargo.StoredValue(), unloaded);
    _data.DeliveryOrderData.reset();
    _cargo.Clear();
    SetStateInner(TransportState::Idle);
}

void TransportLogic::SetStateInner(TransportState newState) {
    // Done first because it can throw when the map lacks the path; the state, time and distance
    // then stay as they were. The event comes last, so listeners see the new values together.
    _cachedPathLength = PathLengthOf(newState);
    _data.StateTime = 0;
    _data.StatePath = 0;
    _data.State = newState;
    OnStateChanged.Invoke(newState);
}

float TransportLogic::PathLengthOf(TransportState state) const {
    switch (state) {
    case TransportState::Idle:
        return _levelMap.HubToParkingPathLength;
    case TransportState::GoToProductionPoint:
        return PathTo(GetProductionPointId(), _levelMap).HubToProductionPointPathLength;
    case TransportState::GoToWarehouse:
        // The way back has a length of its own and may differ from the way out.
        return PathTo(GetProductionPointId(), _levelMap).ProductionPointToHubPathLength;
    default:
        // The waiting states cover no distance.
        return 0;
    }
}

} // namespace Game::FeaturesLogic
