/*
 * Takes a cook through one dish at a time: find an order, collect ingredients, cook, deliver.
 * `TickLogic` handles searching, waiting, cooking and delivery, but the two walks end only when
 * `ProcessFridgeReached` and `StartCooking` are called from outside. Orders at the cook's tables
 * come before takeaway, and a takeaway order is cooked dish by dish. The active order, cooking
 * time and masterpiece multiplier sit in the cook's data record.
 */
#include "logic/restaurant/cook_logic.h"

#include "core/injection/dependency_scope.h"
#include "definitions/constants_defs.h"
#include "logic/managers/manager_bonus_logic_manager.h"
#include "logic/recipes/recipes_logic_manager.h"
#include "logic/restaurant/fridges_logic.h"
#include "logic/restaurant/restaurant_orders_logic.h"
#include "logic/stations/simulation.h"
#include "logic/takeaway/takeaway_orders_logic_manager.h"
#include "services/saving/save_trigger_manager.h"

namespace Game::FeaturesLogic {

using namespace FeaturesData;

namespace {

// Marks a free table as well as the absence of a restaurant or takeaway order.
constexpr int None = -1;
constexpr size_t TablesPerCook = 2;

} // namespace

CookLogic::CookLogic(const Definitions::CookOnLevelDef& def, CookData& data, RestaurantOrdersLogic& orders,
                     FridgesLogic& fridges)
    : WorkerLogic(def, data),
      _orders(orders),
      _fridges(fridges),
      _hands(data.IngredientsContainer, true, UnlimitedCapacity) {
    Core::DependencyScope::Game().Inject(_bonuses, _recipes, _takeaway, _saves);
    // Only ever grows the list: a saved list of 1 becomes 2 with a free table added, while one of
    // 3 keeps all its entries.
    _data.Tables.resize(std::max(_data.Tables.size(), TablesPerCook), None);
}

bool CookLogic::TryUpgradeLevel() {
    if (!TryBuyNextLevel(Definitions::PlacementConstants::CookUpgradeLevel)) {
        return false;
    }
    _saves->SaveData();
    OnCookLevelUp.Invoke();
    return true;
}

// An empty id means there is nothing to cook, and the callers here test for it.
std::string CookLogic::GetActiveOrderRecipeId() const {
    if (IsMakingTakeawayOrder()) {
        return _takeaway->GetNextOrderRecipeId();
    }
    return _data.ActiveRestaurantOrderId == None ? "" : _orders.GetOrderData(_data.ActiveRestaurantOrderId).RecipeId;
}

float CookLogic::GetCurrentCookTime01() const {
    return Progress01(_data.StateTimeSeconds, _data.CookTime);
}

std::optional<IngredientResourceInfo> CookLogic::GetMostWantedMissingIngredient() const {
    const std::string recipeId = GetActiveOrderRecipeId();
    if (recipeId.empty()) {
        return std::nullopt;
    }
    const auto& held = _data.IngredientsContainer.StoredIngredients;
    std::optional<IngredientResourceInfo> mostWanted;
    for (const auto& [id, amount] : _recipes->GetRecipeDef(recipeId).Ingredients) {
        // Needing 5 with 1 in hand and 2 in the fridge gives 2. Needing 3 with 4 in the fridge
        // gives -1, so the result can be zero or negative when nothing is actually missing.
        const double shortfall = amount - (held.contains(id) ? held.at(id) : 0) - _fridges.GetFridgeSlotStoredValue(id);
        if (!mostWanted || shortfall > mostWanted->Value) {
            mostWanted = {id, shortfall};
        }
    }
    return mostWanted;
}

float CookLogic::GetTakeawayOrderProgress01() const {
    return _takeaway->GetCurrentOrderProgress01();
}

int CookLogic::GetFreeTableId() const {
    const auto free = std::ranges::find(_data.Tables, None);
    // A waiting or running takeaway order closes the tables to new visitors, even free ones.
    // Otherwise a steady flow of them could keep the cook from ever reaching it.
    if (HasPendingTakeawayOrder() || IsMakingTakeawayOrder() || free == _data.Tables.end()) {
        return None;
    }
    return static_cast<int>(free - _data.Tables.begin());
}

void CookLogic::FreeTableWithOrderId(int orderId) {
    std::ranges::replace(_data.Tables, orderId, None);
}

void CookLogic::ProcessFridgeReached() {
    TryTakeIngredients();
}

void CookLogic::StartCooking() {
    // The ingredients are used up here, even if the order has gone in the meantime and the cook
    // returns to waiting.
    _hands.Clear();
    if (GetActiveOrderRecipeId().empty()) {
        SetStateInner(CookState::WaitForOrder);
        return;
    }
    SetStateInner(CookState::Cooking);
    if (IsMakingTakeawayOrder()) {
        OnTakeawayOrderStartCooking.Invoke();
    } else {
        OnRestaurantOrderStartCooking.Invoke(_data.ActiveRestaurantOrderId);
    }
}

void CookLogic::TickLogic(float deltaTime) {
    switch (State()) {
    case CookState::WaitForOrder:
        LookForWork();
        break;
    case CookState::GoToIngredients:
    case CookState::GoToCooking:
        break;
    case CookState::WaitForIngredients:
        if (_data.StateTimeSeconds >= RetrySeconds) {
            // Either outcome sets a state and so resets the timer, which makes a failed try wait
            // the full interval again.
            TryTakeIngredients();
        }
        break;
    case CookState::Cooking:
        if (_data.StateTimeSeconds >= _data.CookTime) {
            SetStateInner(CookState::DeliverOrder);
        }
        break;
    case CookState::DeliverOrder:
        Deliver();
        break;
    default:
        ThrowOutOfRange("state");
    }
    _data.StateTimeSeconds += deltaTime;
}

void CookLogic::LookForWork() {
    // An order already taken is resumed with its stored cooking time and multiplier, not rolled
    // afresh.
    if (_data.ActiveRestaurantOrderId != None) {
        SetStateInner(CookState::GoToIngredients);
        return;
    }
    bool visitorOnTheWay = false;
    for (const int orderId : _data.Tables) {
        if (orderId == None) {
            continue;
        }
        const auto state = _orders.GetOrderState(orderId);
        if (state == RestaurantOrderState::HasRecipe) {
            SetActiveRestaurantOrder(orderId);
            return;
        }
        // A visitor still walking to a table holds takeaway back, so that the cook is free when
        // the order is placed.
        visitorOnTheWay |= state == RestaurantOrderState::VisitorApproach;
    }
    // Still true between the dishes of one takeaway order, which is how the cook gets from one
    // dish to the next.
    if (!visitorOnTheWay && (HasPendingTakeawayOrder() || IsMakingTakeawayOrder())) {
        SetNextTakeawayOrderRecipe();
    }
}

void CookLogic::SetActiveRestaurantOrder(int orderId) {
    _data.ActiveRestaurantOrderId = orderId;
    // Cooking time and multiplier are settled once, when the order is taken, so waiting for
    // ingredients does not change them.
    _data.CookTime = RollCookTime(_orders.GetOrderData(orderId).RecipeId);
    _data.MasterpieceMultiplier = _bonuses->GenerateChefMasterpieceMultiplier();
    SetStateInner(CookState::GoToIngredients);
}

void CookLogic::SetNextTakeawayOrderRecipe() {
    if (HasPendingTakeawayOrder()) {
        _data.ActiveTakeawayOrderIndex = std::exchange(_data.PendingTakeawayOrderIndex, None);
    }
    const std::string recipeId = _takeaway->GetNextOrderRecipeId();
    // No recipe means the takeaway order has no dish left for the cook, who lets go of it and can
    // serve tables again.
    if (recipeId.empty()) {
        _data.ActiveTakeawayOrderIndex = None;
        SetStateInner(CookState::WaitForOrder);
        return;
    }
    _data.CookTime = RollCookTime(recipeId);
    // Takeaway dishes get no masterpiece bonus. The reset also keeps a value from an earlier dish
    // from carrying over.
    _data.MasterpieceMultiplier = 1;
    SetStateInner(CookState::GoToIngredients);
}

// The two speed-ups multiply: 12 seconds with factors of 1.5 and 2 become 12 / 3 = 4.
float CookLogic::RollCookTime(const std::string& recipeId) const {
    return _recipes->GetCookDuration(recipeId) /
           (_bonuses->GetCoChefCookSpeedUpMultiplier() * _bonuses->GenerateChefSpeedUpMultiplier());
}

void CookLogic::TryTakeIngredients() {
    const std::string recipeId = GetActiveOrderRecipeId();
    if (recipeId.empty()) {
        SetStateInner(CookState::WaitForOrder);
        return;
    }
    // The hands are not emptied on failure, so the next try goes on from what the cook already
    // holds.
    const bool complete = _fridges.TryWithdrawIngredients(_recipes->GetRecipeDef(recipeId), _hands);
    SetStateInner(complete ? CookState::GoToCooking : CookState::WaitForIngredients);
}

void CookLogic::Deliver() {
    if (IsMakingTakeawayOrder()) {
        // Counting the dish saves the profile. Saved still delivering, the cook would count it again after a restart.
        FinishDish();
        _takeaway->CompleteRecipeInOrder(_takeaway->GetNextOrderRecipeId());
        return;
    }
    // Handed over before the event, so listeners can read it from the order, and before
    // `FinishDish` sets it back to 1.
    _orders.SetMasterpieceMultiplier(_data.ActiveRestaurantOrderId, _data.MasterpieceMultiplier);
    OnOrderDelivered.Invoke(_data.ActiveRestaurantOrderId);
    // Cleared before the cook waits again, or `LookForWork` would send him off to cook the same
    // order once more.
    _data.ActiveRestaurantOrderId = None;
    FinishDish();
}

void CookLogic::FinishDish() {
    _data.CookTime = 0;
    _data.MasterpieceMultiplier = 1;
    SetStateInner(CookState::WaitForOrder);
}

// The record is complete before the event goes out, so listeners see the new state with its time
// at 0.
void CookLogic::SetStateInner(CookState state) {
    _data.State = state;
    _data.StateTimeSeconds = 0;
    OnStateChanged.Invoke(state);
}

} // namespace Game::FeaturesLogic
