#pragma once

#include "engine/base/routine.h"
#include "logic/ingredients/ingredient_resource_info.h"
#include "logic/ingredients/ingredients_containers.h"
#include "logic/stations/installed_level.h"
#include "services/game_state/logic_managers.h"

#include <vector>

namespace Game::FeaturesLogic {

class IncomeLogicManager;
class ProductionPointsLogicManager;

/// How a stock compares with what the kitchen uses in a minute.
enum class WarehouseSlotSufficiencyTier { Profit, Enough, NotEnough, Empty };

/// The buffer between the vehicles and the carriers: one unlimited slot for each resource of the level.
class WarehouseLogicManager final : public AppSystems::ILevelLogicManager {
public:
    void Init() override;
    void PostInit() override;
    void Uninit() override {}

    double GetWarehouseSlotStoredValue(const std::string& resourceId) const;
    /// As graded when the slot last changed.
    WarehouseSlotSufficiencyTier GetSlotSufficiencyTier(const std::string& resourceId) const;
    bool HasAnyIngredients() const;

    /// A slot is available once the island that fills it is unlocked.
    bool GetWarehouseSlotIsAvailable(const std::string& resourceId) const;
    bool CheckWarehouseSlotAvailable(const std::string& id) const { return GetWarehouseSlotIsAvailable(id); }
    std::vector<std::string> GetAllAvailableIngredientResources() const;
    /// The available resources, the scarcest first.
    std::vector<std::string> GetOrderedByCountStoredResources() const;

    bool TryAddIngredient(const std::string& resourceId, double value, double& addedAmount);
    /// Moves up to `neededValue` into the cargo, which gets it rounded to whole units. False when it was not all there.
    bool TryWithdrawIngredient(const std::string& resourceId, double neededValue,
                               DynamicIngredientsContainerSingleLogic& cargo);
    bool TryWithdrawIngredient(const IngredientResourceInfo& needed, DynamicIngredientsContainerSingleLogic& cargo);

    /// Both change the stock behind the listeners' backs.
    void CheatClear();
    Engine::Routine DebugFillIngredients();

    /// The resource and the signed change.
    Core::GameEvent<const IngredientResourceInfo&> OnSlotStoredValueChanged;
    /// Never raised: the warehouse has no levels yet.
    Core::GameEvent<> OnLevelUpgraded;

private:
    struct Slot {
        std::unique_ptr<IngredientsContainerSingleLogic> Stock;
        WarehouseSlotSufficiencyTier Tier{};
    };

    void Grade(Slot& slot) const;

    ProductionPointsLogicManager* _points = nullptr;
    IncomeLogicManager* _income = nullptr;

    InstalledLevel _level;
    Engine::OrderedMap<std::string, Slot> _slots;
};

} // namespace Game::FeaturesLogic
