#pragma once

#include "core/injection/owned.h"
#include "logic/restaurant/carrier_logic.h"

#include <memory>

namespace Core {
class GameSubscribeAggregator;
class ProcessAggregator;
} // namespace Core

namespace Game::FeaturesLogic {

struct UnlockPreviousCarrierLockReason {};

/// The level's carriers: hires them in index order, runs them and chooses what they load.
class CarriersLogic {
public:
    CarriersLogic(const Definitions::CarriersOnLevelDef& def, FeaturesData::RestaurantData& data, float pathLength,
                  FridgesLogic& fridges);
    void Uninit();

    int UnlockedCarriersCount() const { return CountUnlocked(_carriers); }
    int MaxCarriersCount() const { return static_cast<int>(_carriers.size()); }
    CarrierLogic& GetCarrierLogic(int carrierId) const { return *_carriers.at(carrierId); }
    const FeaturesData::CarrierData& GetCarrierData(int carrierId) const { return _data.Carriers.at(carrierId); }
    bool IsCarrierUnlocked(int carrierId) const { return GetCarrierLogic(carrierId).IsUnlocked(); }
    int GetCarrierLevel(int carrierId) const { return GetCarrierLogic(carrierId).Level(); }
    bool IsCarrierMaxLevel(int carrierId) const { return GetCarrierLogic(carrierId).CheckIsMaxLevel(); }
    double GetCarrierUpgradePrice(int carrierId) const { return GetCarrierLogic(carrierId).GetUpgradePrice(); }

    /// -1 when all are unlocked.
    int GetNextCarrierIdToUnlock() const { return NextToUnlock(_data.Carriers, _def.Carriers); }
    bool CheckIsCarrierAvailableToUnlock(int carrierId,
                                         std::optional<UnlockPreviousCarrierLockReason>* lockReason = nullptr) const;
    double GetCarrierUnlockPrice(int carrierId) const { return GetCarrierLogic(carrierId).GetUnlockPrice(); }
    bool EnoughToUnlockCarrier(int carrierId) const;
    bool IsAnyCarrierReadyToUnlock() const { return EnoughToUnlockCarrier(GetNextCarrierIdToUnlock()); }

    bool TryUnlockCarrier(int carrierId);
    void UnlockCarrierNoCharge(int carrierId);
    void CheatUnlockNextCarrier();

    /// Of what the warehouse has, the resource that the kitchen has least of, counting loads under way. Nothing when
    /// that one's slot has no room, even if another has.
    std::optional<IngredientResourceInfo> GetIngredientToTakeFromWarehouse(int requestCarrierId) const;

    Core::GameEvent<int> OnCarrierUnlocked;
    Core::GameEvent<int> OnCarrierLevelUp;

private:
    double AmountUnderWay(const std::string& resourceId) const;

    WarehouseLogicManager* _warehouse = nullptr;
    AppSystems::SaveTriggerManager* _saves = nullptr;
    SoftWallet _wallet;
    FridgesLogic& _fridges;

    const Definitions::CarriersOnLevelDef& _def;
    FeaturesData::RestaurantData& _data;
    std::vector<std::unique_ptr<CarrierLogic>> _carriers;
    Core::Owned<Core::ProcessAggregator> _processes;
    Core::Owned<Core::GameSubscribeAggregator> _subscriptions;
};

} // namespace Game::FeaturesLogic
