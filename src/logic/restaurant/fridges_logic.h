#pragma once

#include "definitions/restaurant_defs.h"
#include "logic/ingredients/ingredient_resource_info.h"
#include "logic/ingredients/ingredients_containers.h"
#include "logic/stations/soft_wallet.h"
#include "profile/restaurant_data.h"

#include <memory>

namespace AppSystems {
class SaveTriggerManager;
}

namespace Game::FeaturesLogic {

class ProductionPointsLogicManager;
class WarehouseLogicManager;

/// The kitchen's stock: one slot for each resource of the level, each with a capacity to upgrade.
class FridgesLogic {
public:
    FridgesLogic(const Definitions::FridgesOnLevelDef& def, FeaturesData::RestaurantData& data);

    int GetFridgeSlotLevel(const std::string& resourceId) const { return _data.FridgeSlots.at(resourceId).Level; }
    /// The highest level that any slot has reached.
    int GetFridgeSlotMaxLevel() const;
    double GetFridgeSlotCapacity(const std::string& resourceId) const;
    double GetFridgeSlotCapacity(const std::string& resourceId, int level) const;
    double GetFridgeSlotStoredValue(const std::string& resourceId) const {
        return _slots.at(resourceId)->StoredValue();
    }
    /// A slot is available once the island that fills it is unlocked.
    bool CheckIsFridgeSlotAvailable(const std::string& resourceId) const;
    /// The stock of the available slots, in the level's order of resources.
    std::vector<IngredientResourceInfo> GetCurrentIngredientsState() const;
    std::vector<std::string> GetAllIngredientResourcesIds() const;

    bool CheckIsFridgeSlotMaxLevel(const std::string& resourceId) const;
    /// 0 at the maximum level.
    double GetFridgeSlotCapacityUpgradePrice(const std::string& resourceId) const;
    bool EnoughToUpgrade(const std::string& resourceId) const;
    bool TryUpgradeFridgeSlotCapacity(const std::string& resourceId);
    /// Raises no event, and does nothing at the maximum level.
    void UpgradeFridgeSlotNoCharge(const std::string& resourceId);

    /// Adds what fits. True when that was all of it.
    bool TryAddIngredient(const std::string& resourceId, double value, double& addedValue);
    /// Moves into the hands what they still lack for the dish, as far as it is there. True when nothing lacks now.
    /// What they hold of an ingredient beyond the dish goes back into its slot, and what has no room there into the
    /// warehouse.
    bool TryWithdrawIngredients(const Definitions::RecipeDef& recipe, IngredientsContainerMultiLogic& hands);

    Core::GameEvent<const std::string&> OnFridgeSlotLevelUp;
    Core::GameEvent<> OnFridgeSlotsValueChanged;

private:
    const std::vector<Definitions::FridgeSlotLevelDef>& LevelsOf(const std::string& resourceId) const;
    void GiveBack(const std::string& resourceId, double surplus, IngredientsContainerMultiLogic& hands);

    ProductionPointsLogicManager* _points = nullptr;
    WarehouseLogicManager* _warehouse = nullptr;
    AppSystems::SaveTriggerManager* _saves = nullptr;
    SoftWallet _wallet;

    const Definitions::FridgesOnLevelDef& _def;
    FeaturesData::RestaurantData& _data;
    Engine::OrderedMap<std::string, std::unique_ptr<IngredientsContainerSingleLogic>> _slots;
};

} // namespace Game::FeaturesLogic
