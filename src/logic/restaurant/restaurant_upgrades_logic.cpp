/*
 * Keeps the cooks' unlock flags in the profile and turns them on in index order. The constructor
 * prepares the records and gives out the initial cooks. Later unlocks are either paid through the
 * wallet or free, and both ways end in `UnlockCookNoCharge`, which sets the flag, raises the event
 * and saves.
 */
#include "logic/restaurant/restaurant_upgrades_logic.h"

#include "core/injection/dependency_scope.h"
#include "definitions/constants_defs.h"
#include "logic/stations/worker_logic.h"
#include "services/saving/save_trigger_manager.h"

namespace Game::FeaturesLogic {

RestaurantUpgradesLogic::RestaurantUpgradesLogic(const Definitions::RestaurantOnLevelDef& def,
                                                 FeaturesData::RestaurantData& data)
    : _def(def), _data(data) {
    Core::DependencyScope::Game().Inject(_saves);
    AddMissingRecords(_data.Cooks, _def.Cooks.Cooks);
    // Needs the records from the line above, since `at` throws for a missing one. Cooks unlocked
    // in an earlier session are passed over without a save.
    for (int index = 0; index < _def.Cooks.InitialCooksCount; ++index) {
        UnlockCookNoCharge(index);
    }
}

int RestaurantUpgradesLogic::GetNextCookIdToUnlock() const {
    return NextToUnlock(_data.Cooks, _def.Cooks.Cooks);
}

bool RestaurantUpgradesLogic::CheckIsCookAvailableToUnlock(
    int cookId, std::optional<UnlockPreviousCookLockReason>* lockReason) const {
    // Once all are unlocked the next id is -1, so without the first test a `cookId` of -1 would
    // count as available.
    return AvailableIf(cookId >= 0 && cookId == GetNextCookIdToUnlock(), lockReason);
}

bool RestaurantUpgradesLogic::EnoughToUnlockCook(int cookId) const {
    return CheckIsCookAvailableToUnlock(cookId) && _wallet.CanAfford(GetCookUnlockPrice(cookId));
}

bool RestaurantUpgradesLogic::TryUnlockCook(int cookId) {
    // The order matters: a cook out of turn is refused before the wallet is touched, and the price
    // is looked up only for a valid id.
    if (!CheckIsCookAvailableToUnlock(cookId) ||
        !_wallet.TryPay(GetCookUnlockPrice(cookId), Definitions::PlacementConstants::CookUnlock)) {
        return false;
    }
    UnlockCookNoCharge(cookId);
    return true;
}

void RestaurantUpgradesLogic::UnlockCookNoCharge(int cookId) {
    // `exchange` returns the old flag, so a repeated call raises no event and saves nothing.
    if (!std::exchange(_data.Cooks.at(cookId).Unlocked, true)) {
        OnCookUnlocked.Invoke(cookId);
        _saves->SaveData();
    }
}

void RestaurantUpgradesLogic::CheatUnlockNextCook() {
    if (const int next = GetNextCookIdToUnlock(); next >= 0) {
        UnlockCookNoCharge(next);
    }
}

} // namespace Game::FeaturesLogic
