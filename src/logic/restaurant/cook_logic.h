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

class FridgesLogic;
class ManagerBonusLogicManager;
class RecipesLogicManager;
class RestaurantOrdersLogic;
class TakeawayOrdersLogicManager;

/// Serves two tables, and the takeaway order when it is given one: fetches a dish's ingredients, cooks and delivers.
/// Its view does the walking, so the two walking states last until the view reports the arrival.
class CookLogic : public WorkerLogic<Definitions::CookOnLevelDef, FeaturesData::CookData> {
public:
    CookLogic(const Definitions::CookOnLevelDef& def, FeaturesData::CookData& data, RestaurantOrdersLogic& orders,
              FridgesLogic& fridges);

    bool EnoughToUpgradeCook() const { return EnoughToUpgrade(); }
    bool TryUpgradeLevel();
    float GetRawDishPriceMultiplier() const { return GetRawDishPriceMultiplierForLevel(Level()); }
    float GetRawDishPriceMultiplierForLevel(int level) const { return _def.Levels.at(level).DishPriceMultiplier; }
    /// Of the dish in hand, which may be a masterpiece.
    float GetDishPriceMultiplier() const { return GetRawDishPriceMultiplier() * _data.MasterpieceMultiplier; }

    /// Empty when there is no dish, as after the takeaway order was cancelled.
    std::string GetActiveOrderRecipeId() const;
    float GetCookTime() const { return _data.CookTime; }
    float GetCurrentCookTime01() const;
    /// The dish's ingredient with the largest shortfall in hands and fridge together, even if that is 0 or less.
    std::optional<IngredientResourceInfo> GetMostWantedMissingIngredient() const;

    bool HasPendingTakeawayOrder() const { return _data.PendingTakeawayOrderIndex >= 0; }
    bool IsMakingTakeawayOrder() const { return _data.ActiveTakeawayOrderIndex >= 0; }
    /// It is begun once the cook's seated visitors are served.
    void AssignTakeawayOrder(int orderIndex) { _data.PendingTakeawayOrderIndex = orderIndex; }
    float GetTakeawayOrderProgress01() const;

    /// -1 when both are taken, or while the cook has a takeaway order.
    int GetFreeTableId() const;
    void AddOrderToTable(int tableId, int orderId) { _data.Tables.at(tableId) = orderId; }
    void FreeTableWithOrderId(int orderId);

    /// For the view to call at the end of `GoToIngredients`.
    void ProcessFridgeReached();
    /// For the view to call at the end of `GoToCooking`.
    void StartCooking();
    void TickLogic(float deltaTime);

    Core::GameEvent<> OnCookLevelUp;
    /// Also at each retry of `WaitForIngredients`.
    Core::GameEvent<FeaturesData::CookState> OnStateChanged;
    Core::GameEvent<int> OnRestaurantOrderStartCooking;
    Core::GameEvent<> OnTakeawayOrderStartCooking;
    Core::GameEvent<int> OnOrderDelivered;

private:
    void LookForWork();
    void SetActiveRestaurantOrder(int orderId);
    void SetNextTakeawayOrderRecipe();
    float RollCookTime(const std::string& recipeId) const;
    void TryTakeIngredients();
    void Deliver();
    void FinishDish();
    void SetStateInner(FeaturesData::CookState state);

    ManagerBonusLogicManager* _bonuses = nullptr;
    RecipesLogicManager* _recipes = nullptr;
    TakeawayOrdersLogicManager* _takeaway = nullptr;
    AppSystems::SaveTriggerManager* _saves = nullptr;
    RestaurantOrdersLogic& _orders;
    FridgesLogic& _fridges;

    IngredientsContainerMultiLogic _hands;
};

} // namespace Game::FeaturesLogic
