/*
 * Holds the kitchen's stock in one container per resource and limits it by the slot's level.
 * Deliveries enter through `TryAddIngredient`, while `TryWithdrawIngredients` evens out a cook's
 * hands with the dish in both directions. The level lives in the saved data and the capacity also
 * in the container, so an upgrade has to change both. Resources come from the production points
 * and capacities from the slot definitions, and a resource without a definition ends in an
 * exception.
 */
#include "logic/restaurant/fridges_logic.h"

#include "core/injection/dependency_scope.h"
#include "definitions/constants_defs.h"
#include "engine/base/exception.h"
#include "logic/production/production_points_logic_manager.h"
#include "logic/stations/simulation.h"
#include "logic/warehouse/warehouse_logic_manager.h"
#include "services/saving/save_trigger_manager.h"

namespace Game::FeaturesLogic {

using namespace Definitions;

FridgesLogic::FridgesLogic(const FridgesOnLevelDef& def, FeaturesData::RestaurantData& data) : _def(def), _data(data) {
    Core::DependencyScope::Game().Inject(_points, _warehouse, _saves);
    // `LevelsOf` takes the first match, so a second definition of the same resource would be
    // ignored without notice. The level is refused instead.
    for (const auto& slot : _def.FridgeSlots) {
        if (std::ranges::count(_def.FridgeSlots, slot.IngredientResourceId, &FridgeSlotDef::IngredientResourceId) > 1) {
            throw Engine::ArgumentException("The level has two fridge slots for " + slot.IngredientResourceId);
        }
    }
    for (const auto& id : _points->GetPossibleIngredientResourcesOnCurrentLevel()) {
        // The index operator creates the slot's data when the save has none yet. It must come
        // before the capacity is asked for, because that reads the level with `at`, which throws
        // for an absent slot.
        auto& stock = _data.FridgeSlots[id].IngredientsContainer;
        _slots[id] = std::make_unique<IngredientsContainerSingleLogic>(stock, id, GetFridgeSlotCapacity(id));
    }
}

int FridgesLogic::GetFridgeSlotMaxLevel() const {
    int highest = 0;
    for (const auto& [id, slot] : _data.FridgeSlots) {
        highest = std::max(highest, slot.Level);
    }
    return highest;
}

double FridgesLogic::GetFridgeSlotCapacity(const std::string& resourceId) const {
    return GetFridgeSlotCapacity(resourceId, GetFridgeSlotLevel(resourceId));
}

double FridgesLogic::GetFridgeSlotCapacity(const std::string& resourceId, int level) const {
    return LevelsOf(resourceId).at(level).Capacity;
}

bool FridgesLogic::CheckIsFridgeSlotAvailable(const std::string& resourceId) const {
    return _points->CheckIsProductionPointWithResourceUnlocked(resourceId);
}

std::vector<IngredientResourceInfo> FridgesLogic::GetCurrentIngredientsState() const {
    std::vector<IngredientResourceInfo> stock;
    for (const auto& [id, slot] : _slots) {
        if (CheckIsFridgeSlotAvailable(id)) {
            stock.push_back({id, slot->StoredValue()});
        }
    }
    return stock;
}

std::vector<std::string> FridgesLogic::GetAllIngredientResourcesIds() const {
    std::vector<std::string> ids;
    for (const auto& slot : _def.FridgeSlots) {
        ids.push_back(slot.IngredientResourceId);
    }
    return ids;
}

bool FridgesLogic::CheckIsFridgeSlotMaxLevel(const std::string& resourceId) const {
    // Levels count from 0, so a slot with 5 levels is full-grown at 4. The signed size makes an
    // empty list give -1, which counts as the maximum too.
    return GetFridgeSlotLevel(resourceId) >= std::ssize(LevelsOf(resourceId)) - 1;
}

double FridgesLogic::GetFridgeSlotCapacityUpgradePrice(const std::string& resourceId) const {
    if (CheckIsFridgeSlotMaxLevel(resourceId)) {
        return 0;
    }
    // The price stands with the level it leads to: a slot at level 2 pays the price in entry 3.
    return LevelsOf(resourceId).at(GetFridgeSlotLevel(resourceId) + 1).UpgradePrice;
}

bool FridgesLogic::EnoughToUpgrade(const std::string& resourceId) const {
    return !CheckIsFridgeSlotMaxLevel(resourceId) && _wallet.CanAfford(GetFridgeSlotCapacityUpgradePrice(resourceId));
}

bool FridgesLogic::TryUpgradeFridgeSlotCapacity(const std::string& resourceId) {
    // The maximum is tested first, since the price there is 0 and would otherwise reach the wallet
    // as a purchase.
    if (CheckIsFridgeSlotMaxLevel(resourceId) ||
        !_wallet.TryPay(GetFridgeSlotCapacityUpgradePrice(resourceId), PlacementConstants::FridgeSlotUpgradeLevel)) {
        return false;
    }
    UpgradeFridgeSlotNoCharge(resourceId);
    OnFridgeSlotLevelUp.Invoke(resourceId);
    return true;
}

void FridgesLogic::UpgradeFridgeSlotNoCharge(const std::string& resourceId) {
    if (CheckIsFridgeSlotMaxLevel(resourceId)) {
        return;
    }
    ++_data.FridgeSlots.at(resourceId).Level;
    // Must follow the increment, because the capacity is looked up by the current level.
    _slots.at(resourceId)->SetCapacity(GetFridgeSlotCapacity(resourceId));
    _saves->SaveData();
}

bool FridgesLogic::TryAddIngredient(const std::string& resourceId, double value, double& addedValue) {
    const bool fits = _slots.at(resourceId)->TryAdd(value, addedValue);
    OnFridgeSlotsValueChanged.Invoke();
    return fits;
}

// A shortage does not stop the loop, so the hands may end up partly filled and a later call asks
// for the rest. With 5 needed, 2 in hand and 1 in the slot, the hands get 1 and the answer is
// false; next time 2 are missing.
bool FridgesLogic::TryWithdrawIngredients(const RecipeDef& recipe, IngredientsContainerMultiLogic& hands) {
    bool complete = true;
    for (const auto& [id, amount] : recipe.Ingredients) {
        const double missing = amount - hands.GetValue(id);
        // With 2 needed and 5 in hand, `missing` is -3 and 3 go back. A surplus does not make the
        // dish incomplete.
        if (missing < 0) {
            GiveBack(id, -missing, hands);
            continue;
        }
        double taken = 0;
        double held = 0;
        complete &= _slots.at(id)->TryWithdraw(missing, taken);
        hands.TryAdd(id, RoundHalfToEven(taken), held);
    }
    OnFridgeSlotsValueChanged.Invoke();
    return complete;
}

void FridgesLogic::GiveBack(const std::string& resourceId, double surplus, IngredientsContainerMultiLogic& hands) {
    // Over its capacity a slot would hand a carrier a negative delivery, and lose the excess at the next load, so
    // what has no room there goes back to the warehouse, where carriers fetch it again.
    double returned = 0;
    _slots.at(resourceId)->TryAdd(surplus, returned);
    double stored = 0;
    if (const double rest = surplus - returned; rest > 0) {
        _warehouse->TryAddIngredient(resourceId, rest, stored);
    }
    double taken = 0;
    // The hands lose just what found a place. Of a surplus of 5 with room for 3 in the slot, 2 are
    // offered to the warehouse; if it takes 1, the hands give up 4 and keep 1.
    hands.TryWithdraw(resourceId, returned + stored, taken);
}

const std::vector<FridgeSlotLevelDef>& FridgesLogic::LevelsOf(const std::string& resourceId) const {
    const auto found = std::ranges::find(_def.FridgeSlots, resourceId, &FridgeSlotDef::IngredientResourceId);
    if (found == _def.FridgeSlots.end()) {
        throw Engine::Exception("The level has no fridge slot for " + resourceId);
    }
    return found->UpgradeLevels;
}

} // namespace Game::FeaturesLogic
