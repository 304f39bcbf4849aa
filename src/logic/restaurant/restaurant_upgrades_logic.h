/*
 * Declares the cook unlocks of one restaurant and read access to its tuning values. Unlock state
 * lives in the profile data and prices and speeds in the definitions; this class holds references
 * to both and adds only the wallet and the event.
 */
#pragma once

#include "core/events/game_event.h"
#include "definitions/restaurant_defs.h"
#include "logic/stations/soft_wallet.h"
#include "profile/restaurant_data.h"

#include <optional>

namespace AppSystems {
class SaveTriggerManager;
}

namespace Game::FeaturesLogic {

// Carries no data: its presence in the optional is the whole message.
struct UnlockPreviousCookLockReason {};

/// Hires the cooks, strictly in index order, and hands out the restaurant's tuning on this level.
class RestaurantUpgradesLogic {
public:
    RestaurantUpgradesLogic(const Definitions::RestaurantOnLevelDef& def, FeaturesData::RestaurantData& data);

    // Throws for an id without a record, as do the other lookups by cook id that go through `at`.
    const FeaturesData::CookData& GetCookData(int cookId) const { return _data.Cooks.at(cookId); }
    bool CheckIsCookUnlocked(int cookId) const { return GetCookData(cookId).Unlocked; }
    /// -1 when all are unlocked.
    int GetNextCookIdToUnlock() const;
    // Looks at the order only, not at the money; `EnoughToUnlockCook` adds the price.
    bool CheckIsCookAvailableToUnlock(int cookId,
                                      std::optional<UnlockPreviousCookLockReason>* lockReason = nullptr) const;
    double GetCookUnlockPrice(int cookId) const { return _def.Cooks.Cooks.at(cookId).UnlockPrice; }
    bool EnoughToUnlockCook(int cookId) const;

    bool TryUnlockCook(int cookId);
    // Does not check the order, so a caller can unlock a cook ahead of its turn.
    void UnlockCookNoCharge(int cookId);
    void CheatUnlockNextCook();

    float GetCookMoveSpeed() const { return _def.CookMoveSpeed; }
    float GetVisitorMoveSpeed() const { return _def.VisitorMoveSpeed; }
    float GetVisitorEatTime() const { return _def.VisitorEatTimeSeconds; }
    float GetVisitorOrderBonusMultiplier() const { return _def.Visitors.OrderBonusPriceMultiplier; }
    float GetVisitorOrderBonusTimeMultiplier() const { return _def.Visitors.OrderBonusWaitTimeMultiplier; }

    // Raised after the flag is set and before the save. Unlocks made in the constructor come too
    // early for a listener to hear.
    Core::GameEvent<int> OnCookUnlocked;

private:
    AppSystems::SaveTriggerManager* _saves = nullptr;
    SoftWallet _wallet;

    // Held by reference, so both must outlive this object.
    const Definitions::RestaurantOnLevelDef& _def;
    FeaturesData::RestaurantData& _data;
};

} // namespace Game::FeaturesLogic
