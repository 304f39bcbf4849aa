/*
 * Addresses a vehicle by its type and index, and uses that pair alike for lookup, pricing,
 * purchase and events. Behind it, a fleet lines up the level's definitions, the saved records and
 * the live vehicles by the same index. The accessors read what Init has built; before that the
 * vehicle lists are empty and the fleets' pointers are null.
 */
#pragma once

#include "core/injection/owned.h"
#include "logic/stations/installed_level.h"
#include "logic/transport/transport_logic.h"
#include "services/game_state/logic_managers.h"

namespace Core {
class GameSubscribeAggregator;
class ProcessAggregator;
} // namespace Core

namespace Game::FeaturesLogic {

// Goes with a refusal when the vehicle asked for is not the next one of this fleet.
struct UnlockPreviousTransportLockReason {
    Definitions::TransportType TransportType{};
};

/// The level's two fleets: sells their vehicles in index order, runs them and tells them where to go.
class TransportsLogicManager final : public AppSystems::ILevelLogicManager {
public:
    using Type = Definitions::TransportType;
    /// Every vehicle that the level defines, locked or not, by index.
    using Vehicles = std::vector<std::unique_ptr<TransportLogic>>;

    void Init() override;
    void PostInit() override {}
    void Uninit() override;

    const Vehicles& Ships() const { return _ships.Logic; }
    const Vehicles& Trucks() const { return _trucks.Logic; }
    const Vehicles& GetTransports(Type type) const { return FleetOf(type).Logic; }
    // The index is checked: one outside the fleet throws, and so does the -1 of
    // GetNextTransportIndexToUnlock.
    TransportLogic& GetTransportLogic(Type type, int index) const { return *GetTransports(type).at(index); }
    ShipTransportLogic& GetShipTransportLogic(int index) const { return *Ships().at(index); }
    TruckTransportLogic& GetTruckTransportLogic(int index) const { return *Trucks().at(index); }
    const FeaturesData::TransportData& GetTransportData(Type type, int index) const;

    bool CheckIsTransportUnlocked(Type type, int index) const { return GetTransportData(type, index).Unlocked; }
    int GetUnlockedTransportCount(Type type) const;
    double GetTransportUnlockPrice(Type type, int index) const;
    /// -1 when all are unlocked.
    int GetNextTransportIndexToUnlock(Type type) const;
    // Judges the order alone, not the price. A vehicle that is already unlocked is refused too.
    // Pass null for `lockReason` when the reason is not wanted.
    bool
    CheckIsTransportAvailableToUnlock(Type type, int index,
                                      std::optional<UnlockPreviousTransportLockReason>* lockReason = nullptr) const;
    bool EnoughToUnlockTransport(Type type, int index) const;
    // Since vehicles are sold in index order, the next one answers for the whole fleet. False once
    // all are unlocked.
    bool IsAnyShipIsReadyToUnlock() const { return IsNextAffordable(Type::Ship); }
    bool IsAnyTruckIsReadyToUnlock() const { return IsNextAffordable(Type::Truck); }

    // False, with nothing unlocked, when the vehicle is not next in line or the wallet does not
    // pay.
    bool TryUnlockTransport(Type type, int index);
    // Checks neither order nor money. Does nothing for a vehicle that is already unlocked.
    void UnlockTransportNoCharge(Type type, int index);
    void CheatUnlockNextTransport(Type type);

    /// Of the fleet's islands that have something and no vehicle on its way there, the one whose resource the warehouse
    /// has least of.
    std::optional<FeaturesData::TransportDeliveryOrderData> GenerateDeliveryOrder(Type type) const;

    // An unlock raises the event of its own fleet first, then OnTransportUnlocked.
    Core::GameEvent<int> OnShipUnlocked;
    Core::GameEvent<int> OnTruckUnlocked;
    Core::GameEvent<Type, int> OnTransportUnlocked;
    Core::GameEvent<Type, int> OnTransportLevelUp;

private:
    // Definitions and records belong to the level and are only pointed to; the vehicles are owned
    // here.
    struct Fleet {
        const Definitions::TransportHubDef* Def = nullptr;
        std::deque<FeaturesData::TransportData>* Data = nullptr;
        Vehicles Logic;
    };

    Fleet CreateFleet(Type type, const Definitions::TransportHubDef& def,
                      std::deque<FeaturesData::TransportData>& data);
    const Fleet& FleetOf(Type type) const;
    bool IsNextAffordable(Type type) const;
    bool IsBeingFetched(Type type, const std::string& resourceId) const;
    void UpdateLogic(float deltaTime);

    ProductionPointsLogicManager* _points = nullptr;
    WarehouseLogicManager* _warehouse = nullptr;
    AppSystems::SaveTriggerManager* _saves = nullptr;
    SoftWallet _wallet;

    InstalledLevel _level;
    Fleet _ships;
    Fleet _trucks;
    // Declared after the fleets, so these two are destroyed first, while the vehicles that the
    // coroutine ticks still exist.
    Core::Owned<Core::ProcessAggregator> _processes;
    Core::Owned<Core::GameSubscribeAggregator> _subscriptions;
};

} // namespace Game::FeaturesLogic
