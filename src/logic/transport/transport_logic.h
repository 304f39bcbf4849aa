#pragma once

#include "definitions/production_defs.h"
#include "logic/ingredients/ingredients_containers.h"
#include "logic/stations/worker_logic.h"
#include "profile/level_data.h"

namespace AppSystems {
class SaveTriggerManager;
}

namespace Definitions {
struct LevelMapDef;
}

namespace Game::FeaturesLogic {

class ProductionPointsLogicManager;
class TransportsLogicManager;
class WarehouseLogicManager;

/// A ship or a truck; only their tables differ. It takes an order, travels to the island, loads what is there and
/// brings it to the warehouse. Its view only follows the path progress.
class TransportLogic : public WorkerLogic<Definitions::TransportDef, FeaturesData::TransportData> {
public:
    TransportLogic(Definitions::TransportType type, const Definitions::TransportDef& def,
                   const Definitions::LevelMapDef& levelMap, FeaturesData::TransportData& data);

    DynamicIngredientsContainerSingleLogic& DynamicContainerSingleLogic() { return _cargo; }

    float GetTransportMoveSpeed() const { return GetTransportMoveSpeedForLevel(Level()); }
    float GetTransportMoveSpeedForLevel(int level) const { return _def.Levels.at(level).Speed; }
    double GetTransportCapacity() const { return GetTransportCapacityForLevel(Level()); }
    double GetTransportCapacityForLevel(int level) const { return _def.Levels.at(level).Capacity; }
    double GetMaxPossibleIngredientAmount() const { return GetTransportCapacity(); }

    /// Not clamped.
    float GetPathProgress01() const;
    /// Empty while idle.
    const std::optional<FeaturesData::TransportDeliveryOrderData>& GetCurrentOrderData() const {
        return _data.DeliveryOrderData;
    }
    /// Throws while idle.
    const std::string& GetProductionPointId() const { return Order().ProductionPointId; }

    bool TryUpgradeLevel();
    void TickLogic(float deltaTime);

    Core::GameEvent<> OnLevelUp;
    Core::GameEvent<FeaturesData::TransportState> OnStateChanged;

private:
    const FeaturesData::TransportDeliveryOrderData& Order() const;
    bool Travel(float deltaTime);
    void TryTakeOrder();
    void ProcessProductionPointReached();
    void ProcessWarehouseReached();
    void SetStateInner(FeaturesData::TransportState newState);
    float PathLengthOf(FeaturesData::TransportState state) const;

    ProductionPointsLogicManager* _points = nullptr;
    TransportsLogicManager* _transports = nullptr;
    WarehouseLogicManager* _warehouse = nullptr;
    AppSystems::SaveTriggerManager* _saves = nullptr;

    Definitions::TransportType _type;
    const Definitions::LevelMapDef& _levelMap;
    DynamicIngredientsContainerSingleLogic _cargo;
    /// Not saved, so a restored vehicle ends its leg at once.
    float _cachedPathLength = 0;
};

using ShipTransportLogic = TransportLogic;
using TruckTransportLogic = TransportLogic;

} // namespace Game::FeaturesLogic
