/*
 * Moves one carrier around a loop: walk to the warehouse, load, walk to the kitchen, unload.
 * `TickLogic` advances the current leg, and arrival either starts the next leg or enters a waiting
 * state that tries the same step again later. What to load is decided by `CarriersLogic`, which
 * sees all carriers, while the fridges decide how much can be unloaded. State, time and path
 * progress are kept in the carrier's data record.
 */
#include "logic/restaurant/carrier_logic.h"

#include "core/injection/dependency_scope.h"
#include "definitions/constants_defs.h"
#include "logic/restaurant/carriers_logic.h"
#include "logic/restaurant/fridges_logic.h"
#include "logic/stations/simulation.h"
#include "logic/warehouse/warehouse_logic_manager.h"
#include "services/saving/save_trigger_manager.h"

namespace Game::FeaturesLogic {

using FeaturesData::CarrierState;

// The base class is built first, so level and definition are ready when the cargo's capacity is
// read.
CarrierLogic::CarrierLogic(int carrierIndex, const Definitions::CarrierOnLevelDef& def, FeaturesData::CarrierData& data,
                           float pathLength, FridgesLogic& fridges, const CarriersLogic& carriers)
    : WorkerLogic(def, data),
      _fridges(fridges),
      _carriers(carriers),
      _carrierIndex(carrierIndex),
      _pathLength(pathLength),
      _cargo(data.DynamicIngredientsContainer, GetCarrierCapacity()) {
    Core::DependencyScope::Game().Inject(_warehouse, _saves);
}

std::optional<IngredientResourceInfo> CarrierLogic::GetCurrentIngredientResource() const {
    if (_cargo.IngredientResourceId().empty()) {
        return std::nullopt;
    }
    return IngredientResourceInfo{_cargo.IngredientResourceId(), _cargo.StoredValue()};
}

float CarrierLogic::GetPathProgress01() const {
    return Progress(_data.StatePath, _pathLength);
}

bool CarrierLogic::TryUpgradeLevel() {
    if (!TryBuyNextLevel(Definitions::PlacementConstants::CarrierUpgradeLevel)) {
        return false;
    }
    // The cargo holds its own copy of the limit, so it must be told, or the carrier would go on
    // loading by the old level.
    _cargo.SetCapacity(GetCarrierCapacity());
    OnCarrierLevelUp.Invoke();
    _saves->SaveData();
    return true;
}

void CarrierLogic::TickLogic(float deltaTime) {
    switch (State()) {
    case CarrierState::GoToWarehouse:
    case CarrierState::WaitForIngredientsLoad:
        if (State() == CarrierState::GoToWarehouse ? Walk(deltaTime) : Wait()) {
            ProcessWarehouseReached();
        }
        break;
    case CarrierState::GoToKitchen:
    case CarrierState::WaitForIngredientsUnload:
        if (State() == CarrierState::GoToKitchen ? Walk(deltaTime) : Wait()) {
            ProcessKitchenReached();
        }
        break;
    default:
        ThrowOutOfRange("state");
    }
    // Added after any state change, so a state entered in a tick of 0.5 seconds ends that tick
    // with a time of 0.5.
    _data.StateTime += deltaTime;
}

// Any overshoot is lost, since the next state resets the path: on a path of 10, going from 9.5 to
// 10.5 arrives, and the next leg starts at 0.
bool CarrierLogic::Walk(float deltaTime) {
    _data.StatePath += GetCarrierMoveSpeed() * deltaTime;
    return _data.StatePath >= _pathLength;
}

bool CarrierLogic::Wait() {
    _data.StatePath = _pathLength;
    return _data.StateTime >= RetrySeconds;
}

void CarrierLogic::ProcessWarehouseReached() {
    const auto request =
        _warehouse->HasAnyIngredients() ? _carriers.GetIngredientToTakeFromWarehouse(_carrierIndex) : std::nullopt;
    if (request) {
        _warehouse->TryWithdrawIngredient(*request, _cargo);
    }
    // Setting the waiting state again resets its time, which spaces the retries by `RetrySeconds`.
    SetStateInner(request ? CarrierState::GoToKitchen : CarrierState::WaitForIngredientsLoad);
}

void CarrierLogic::ProcessKitchenReached() {
    const auto load = GetCurrentIngredientResource();
    double added = 0;
    if (!load || _fridges.TryAddIngredient(load->Id, load->Value, added)) {
        _cargo.Clear();
        SetStateInner(CarrierState::GoToWarehouse);
    } else {
        // Only what the fridge took leaves the cargo. With 10 carried and 4 accepted, 6 stay for
        // the next try.
        double taken = 0;
        _cargo.TryWithdraw(added, taken);
        SetStateInner(CarrierState::WaitForIngredientsUnload);
    }
    if (load) {
        OnIngredientResourceUnloaded.Invoke({load->Id, added});
    }
}

void CarrierLogic::SetStateInner(CarrierState state) {
    const bool walking = state == CarrierState::GoToWarehouse || state == CarrierState::GoToKitchen;
    _data.State = state;
    _data.StateTime = 0;
    _data.StatePath = walking ? 0 : _pathLength;
    OnStateChanged.Invoke(state);
}

} // namespace Game::FeaturesLogic
