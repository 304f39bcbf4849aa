/*
 * Decides when a recipe can be unlocked and carries the unlock out. The level, the other recipes
 * and the production points must allow it first; from then on mined resources are added up in the
 * saved data until the required amounts are there, and then the price can be paid. The state is
 * worked out afresh at each call from those sources, so nothing has to be kept in step. The ways
 * to unlock differ in their checks but share MarkUnlocked.
 */
#include "logic/recipes/recipe_logic.h"

#include "core/injection/dependency_scope.h"
#include "definitions/constants_defs.h"
#include "engine/base/exception.h"
#include "logic/global_levels/global_level_logic_manager.h"
#include "logic/production/production_points_logic_manager.h"
#include "logic/recipes/recipes_logic_manager.h"
#include "services/saving/save_trigger_manager.h"

namespace Game::FeaturesLogic {

using namespace Definitions;

RecipeLogic::RecipeLogic(std::string recipeId, const RecipeDef& def, FeaturesData::RecipeData& data)
    : _recipeId(std::move(recipeId)), _def(def), _data(data) {
    Core::DependencyScope::Game().Inject(_globalLevel, _points, _recipes, _saves);
    for (const auto& [resourceId, amount] : _def.RequiredUnlockResourceIngredients) {
        if (!_requiredResources.try_emplace(resourceId, amount).second) {
            throw Engine::Exception("Recipe {} requires {} twice", _recipeId, resourceId);
        }
        // Keeps an amount already saved and adds a 0 for a new resource, so the later lookups with
        // `at` find an entry.
        _data.AccumulatedIngredientsToUnlock.try_emplace(resourceId, 0.0);
    }
}

bool RecipeLogic::RecipeIsAvailableOnCurrentLevel() const {
    return _globalLevel->GlobalLevelIndex() >= _def.RequiredGlobalLevel;
}

bool RecipeLogic::AllProductionPointsUnlocked() const {
    return std::ranges::all_of(_def.Ingredients, [this](const auto& ingredient) {
        return _points->CheckIsProductionPointWithResourceUnlocked(ingredient.IngredientResourceId);
    });
}

bool RecipeLogic::AllRequiredRecipesAreUnlocked() const {
    return std::ranges::all_of(_def.RequiredUnlockRecipes,
                               [this](const std::string& id) { return _recipes->CheckIsRecipeUnlocked(id); });
}

bool RecipeLogic::IsAvailableForUnlock() const {
    return RecipeIsAvailableOnCurrentLevel() && AllProductionPointsUnlocked() && AllRequiredRecipesAreUnlocked();
}

bool RecipeLogic::AllResourcesCollected() const {
    // With no required resources this is true, and the recipe goes straight from Locked to
    // ReadyToUnlock.
    return std::ranges::all_of(_def.RequiredUnlockResourceIngredients, [this](const auto& required) {
        return _data.AccumulatedIngredientsToUnlock.at(required.IngredientResourceId) >= required.Amount;
    });
}

RecipeState RecipeLogic::GetRecipeState() const {
    // Asked first, as an unlock for ads or by cheat may come before the other conditions are met.
    if (Unlocked()) {
        return RecipeState::Unlocked;
    }
    if (!IsAvailableForUnlock()) {
        return RecipeState::Locked;
    }
    return AllResourcesCollected() ? RecipeState::ReadyToUnlock : RecipeState::IsOnUnlock;
}

std::vector<RecipeLockReason> RecipeLogic::GetRecipeLockReasons() const {
    if (!RecipeIsAvailableOnCurrentLevel()) {
        // A level that is too low is reported alone, and the other reasons show once it is
        // reached.
        return {RequiredGlobalLevelRecipeLockReason{_def.RequiredGlobalLevel}};
    }
    std::vector<RecipeLockReason> reasons;
    for (const auto& id : _def.RequiredUnlockRecipes) {
        if (!_recipes->CheckIsRecipeUnlocked(id)) {
            reasons.emplace_back(RequiredRecipeRecipeLockReason{id});
        }
    }
    for (const auto& ingredient : _def.Ingredients) {
        const auto& pointId = _points->GetProductionPointIdWithResource(ingredient.IngredientResourceId);
        if (!_points->CheckIsProductionPointUnlocked(pointId)) {
            reasons.emplace_back(RequiredProductionPointsRecipeLockReason{pointId});
        }
    }
    return reasons;
}

bool RecipeLogic::TryUnlockRecipe() {
    // The state is tested before the payment, so nothing is charged for a recipe that is not
    // ready.
    if (GetRecipeState() != RecipeState::ReadyToUnlock ||
        !_wallet.TryPay(GetUnlockPrice(), _recipeId, PlacementConstants::RecipeUnlock)) {
        return false;
    }
    MarkUnlocked();
    _saves->SaveData();
    return true;
}

bool RecipeLogic::TryUnlockRecipeForAds() {
    // Neither the state nor the price matters here, just that the recipe is not unlocked yet.
    if (Unlocked()) {
        return false;
    }
    MarkUnlocked();
    _saves->SaveData();
    return true;
}

void RecipeLogic::CheatUnlock() {
    if (!Unlocked()) {
        MarkUnlocked();
    }
}

void RecipeLogic::HandleProductionResourceMined(const std::string& ingredientResourceId, double value) {
    // Resources mined while the recipe is still locked are not counted later.
    if (value <= 0 || Unlocked() || !_requiredResources.contains(ingredientResourceId) || !IsAvailableForUnlock()) {
        return;
    }
    double& collected = _data.AccumulatedIngredientsToUnlock.at(ingredientResourceId);
    // The last portion is added whole: with 9 of 10 collected, mining 5 gives 14, and after that
    // nothing is added or announced.
    if (collected < _requiredResources.at(ingredientResourceId)) {
        collected += value;
        OnAccumulatedIngredientsForUnlockChanged.Invoke();
    }
}

void RecipeLogic::MarkUnlocked() {
    // Set before the event, so handlers that ask for the state already see Unlocked. Saving is
    // left to the callers.
    _data.Unlocked = true;
    OnRecipeUnlocked.Invoke(_recipeId);
}

} // namespace Game::FeaturesLogic
