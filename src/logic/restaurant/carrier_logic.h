#pragma once

#include "definitions/restaurant_defs.h"
#include "logic/ingredients/ingredient_resource_info.h"
#include "logic/ingredients/ingredients_containers.h"
#include "logic/stations/worker_logic.h"
#include "profile/restaurant_data.h"

namespace AppSystems {
class SaveTriggerManager;
}

namespace Game::FeaturesLogic {

class CarriersLogic;
class FridgesLogic;
class WarehouseLogicManager;

/// Walks between the warehouse and the fridges with one resource at a time. Its view only follows the path progress.
class CarrierLogic : public WorkerLogic<Definitions::CarrierOnLevelDef, FeaturesData::CarrierData> {
public:
    CarrierLogic(int carrierIndex, const Definitions::CarrierOnLevelDef& def, FeaturesData::CarrierData& data,
                 float pathLength, FridgesLogic& fridges, const CarriersLogic& carriers);

    DynamicIngredientsContainerSingleLogic& DynamicContainerSingleLogic() { return _cargo; }
    /// Empty when the cargo names no resource; otherwise the amount can still be 0.
    std::optional<IngredientResourceInfo> GetCurrentIngredientResource() const;

    double GetCarrierCapacity() const { return GetCarrierCapacityForLevel(Level()); }
    double GetCarrierCapacityForLevel(int level) const { return _def.Levels.at(level).Capacity; }
    float GetCarrierMoveSpeed() const { return GetCarrierMoveSpeedForLevel(Level()); }
    float GetCarrierMoveSpeedForLevel(int level) const { return _def.Levels.at(level).MoveSpeed; }
    float GetPathProgress01() const;

    bool TryUpgradeLevel();
    void TickLogic(float deltaTime);

    /// Also at each retry of a waiting state.
    Core::GameEvent<FeaturesData::CarrierState> OnStateChanged;
    /// With what went into the fridge, which can be 0.
    Core::GameEvent<const IngredientResourceInfo&> OnIngredientResourceUnloaded;
    Core::GameEvent<> OnCarrierLevelUp;

private:
    bool Walk(float deltaTime);
    bool Wait();
    void ProcessWarehouseReached();
    void ProcessKitchenReached();
    void SetStateInner(FeaturesData::CarrierState state);

    WarehouseLogicManager* _warehouse = nullptr;
    AppSystems::SaveTriggerManager* _saves = nullptr;
    FridgesLogic& _fridges;
    const CarriersLogic& _carriers;

    int _carrierIndex;
    float _pathLength;
    DynamicIngredientsContainerSingleLogic _cargo;
};

} // namespace Game::FeaturesLogic
