/*
 * Owns a level's carriers, unlocks them in order for payment or free of charge, ticks the unlocked
 * ones each frame and tells them what to load. The choice weighs fridge stock and the cargo of all
 * carriers together, so that several of them do not set out to fill the same space.
 */
#include "logic/restaurant/carriers_logic.h"

#include "core/coroutines/process_aggregator.h"
#include "core/events/subscribe_aggregator.h"
#include "core/injection/dependency_scope.h"
#include "definitions/constants_defs.h"
#include "logic/restaurant/fridges_logic.h"
#include "logic/stations/simulation.h"
#include "logic/warehouse/warehouse_logic_manager.h"
#include "services/saving/save_trigger_manager.h"

namespace Game::FeaturesLogic {

CarriersLogic::CarriersLogic(const Definitions::CarriersOnLevelDef& def, FeaturesData::RestaurantData& data,
                             float pathLength, FridgesLogic& fridges)
    : _fridges(fridges), _def(def), _data(data) {
    Core::DependencyScope::Game().Inject(_warehouse, _saves, _processes, _subscriptions);
    // The loop below binds each carrier to the record at its index, so the records have to be
    // there first.
    AddMissingRecords(_data.Carriers, _def.Carriers);
    for (int index = 0; index < std::ssize(_def.Carriers); ++index) {
        _carriers.push_back(std::make_unique<CarrierLogic>(index, _def.Carriers[index], _data.Carriers[index],
                                                           pathLength, _fridges, *this));
        _subscriptions->ListenGameEvent(_carriers.back()->OnCarrierLevelUp,
                                        [this, index] { OnCarrierLevelUp.Invoke(index); });
    }
    // Runs on every construction, but carriers already unlocked in the save cause no event and no
    // save.
    for (int index = 0; index < _def.InitialCarriersCount; ++index) {
        UnlockCarrierNoCharge(index);
    }
    _processes->RegisterCoroutine(EveryFrame([this](float deltaTime) { TickUnlocked(_carriers, deltaTime); }));
}

void CarriersLogic::Uninit() {
    _subscriptions->ClearSubscriptions();
    _processes->Uninit();
}

bool CarriersLogic::CheckIsCarrierAvailableToUnlock(int carrierId,
                                                    std::optional<UnlockPreviousCarrierLockReason>* lockReason) const {
    // The next id is -1 when all are unlocked, so without the first test an id of -1 would pass as
    // available.
    return AvailableIf(carrierId >= 0 && carrierId == GetNextCarrierIdToUnlock(), lockReason);
}

bool CarriersLogic::EnoughToUnlockCarrier(int carrierId) const {
    // Availability is tested first, which keeps -1 away from the price lookup, where it would
    // throw.
    return CheckIsCarrierAvailableToUnlock(carrierId) && _wallet.CanAfford(GetCarrierUnlockPrice(carrierId));
}

bool CarriersLogic::TryUnlockCarrier(int carrierId) {
    if (!CheckIsCarrierAvailableToUnlock(carrierId) ||
        !_wallet.TryPay(GetCarrierUnlockPrice(carrierId), Definitions::PlacementConstants::CarrierUnlock)) {
        return false;
    }
    UnlockCarrierNoCharge(carrierId);
    return true;
}

void CarriersLogic::UnlockCarrierNoCharge(int carrierId) {
    // The old flag decides, so a repeated unlock neither raises the event nor saves again.
    if (!std::exchange(_data.Carriers.at(carrierId).Unlocked, true)) {
        OnCarrierUnlocked.Invoke(carrierId);
        _saves->SaveData();
    }
}

void CarriersLogic::CheatUnlockNextCarrier() {
    if (const int next = GetNextCarrierIdToUnlock(); next >= 0) {
        UnlockCarrierNoCharge(next);
    }
}

// Say the fridge has 3 tomatoes with 5 under way and 6 cheese with none: cheese wins, 6 against 8.
// If its slot holds 20, there is room for 14, and a carrier with a capacity of 10 is asked to
// bring 10. On a tie the earlier resource stays.
std::optional<IngredientResourceInfo> CarriersLogic::GetIngredientToTakeFromWarehouse(int requestCarrierId) const {
    std::optional<IngredientResourceInfo> scarcest;
    for (auto& stock : _fridges.GetCurrentIngredientsState()) {
        stock.Value += AmountUnderWay(stock.Id);
        if (_warehouse->GetWarehouseSlotStoredValue(stock.Id) > 0 && (!scarcest || stock.Value < scarcest->Value)) {
            scarcest = stock;
        }
    }
    if (!scarcest) {
        return std::nullopt;
    }
    // `Value` already includes loads under way, so their space is not promised twice. Rounding
    // turns a sliver such as 0.2 into 0, and no trip is made for it.
    const double room = RoundHalfToEven(_fridges.GetFridgeSlotCapacity(scarcest->Id) - scarcest->Value);
    if (room <= 0) {
        return std::nullopt;
    }
    return IngredientResourceInfo{scarcest->Id, std::min(room, GetCarrierLogic(requestCarrierId).GetCarrierCapacity())};
}

// Leftovers held by a carrier waiting at a full fridge count too.
double CarriersLogic::AmountUnderWay(const std::string& resourceId) const {
    double amount = 0;
    for (const auto& carrier : _carriers) {
        if (const auto& cargo = carrier->DynamicContainerSingleLogic(); cargo.IngredientResourceId() == resourceId) {
            amount += cargo.StoredValue();
        }
    }
    return amount;
}

} // namespace Game::FeaturesLogic
