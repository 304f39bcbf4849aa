/*
 * Builds a `RecipeLogic` for each dish definition when a level starts, tied to its saved record,
 * and answers questions about prices, cooking times and which dishes can be served. `Init` must
 * run before the getters, since they read the level and the recipes it fills in. Unlocks and mined
 * resources arrive as events: a recipe's own unlock event is passed on through the manager's, and
 * each yield goes out to the recipes.
 */
#include "logic/recipes/recipes_logic_manager.h"

#include "core/events/subscribe_aggregator.h"
#include "core/injection/dependency_scope.h"
#include "definitions/definitions_holder.h"
#include "logic/production/production_points_logic_manager.h"
#include "services/context/main_game_part_context.h"

namespace Game::FeaturesLogic {

namespace {

template <class Value>
Value OverriddenOr(const Engine::OrderedMap<std::string, Value>& overrides, const std::string& id, Value usual) {
    const Value* overridden = overrides.TryGet(id);
    return overridden ? *overridden : usual;
}

} // namespace

void RecipesLogicManager::Init() {
    AppSystems::MainGamePartContext* context = nullptr;
    ProductionPointsLogicManager* points = nullptr;
    Core::DependencyScope::Game().Inject(context, points, _subscriptions);
    _level = InstalledLevel::Current();

    const auto& defs = _level.MainDefs->Recipes;
    auto& saved = context->MainData().Recipes.Recipes;
    for (const auto& [id, def] : defs.Recipes) {
        // A dish with no saved record gets one here, unlocked only if it comes first in
        // `RecipesOrder`. Existing records are left alone, so earlier unlocks survive.
        // `RecipeLogic` keeps a reference to the record, which therefore has to exist first.
        if (!saved.contains(id)) {
            saved[id].Unlocked = id == defs.RecipesOrder.at(0);
        }
        auto& recipe = *(_recipes[id] = std::make_unique<RecipeLogic>(id, def, saved.at(id)));
        _subscriptions->ListenGameEvent(recipe.OnRecipeUnlocked,
                                        [this](const std::string& recipeId) { OnRecipeUnlocked.Invoke(recipeId); });
    }
    _subscriptions->ListenGameEvent(points->OnIngredientResourceMined, this, &RecipesLogicManager::HandleResourceMined);
}

void RecipesLogicManager::Uninit() {
    _subscriptions->ClearSubscriptions();
}

// An override replaces the base price, and the income multiplier applies either way. With a base
// of 10, an override of 25 and a multiplier of 2 the price is 50; without the override it is 20.
double RecipesLogicManager::GetBasePrice(const std::string& recipeId) const {
    return OverriddenOr(_level.Def->Recipes.DishPriceOverrides, recipeId, GetRecipeDef(recipeId).BasePrice) *
           _level.Def->IncomeMultiplier;
}

float RecipesLogicManager::GetCookDuration(const std::string& recipeId) const {
    return OverriddenOr(_level.Def->Recipes.CookTimeOverrides, recipeId, GetRecipeDef(recipeId).BaseCookTimeSeconds);
}

std::vector<std::string> RecipesLogicManager::GetAvailableRecipes() const {
    std::vector<std::string> available;
    for (const auto& [id, recipe] : _recipes) {
        if (recipe->Unlocked() && recipe->AllProductionPointsUnlocked()) {
            available.push_back(id);
        }
    }
    // The fallback ignores the first recipe's own lock and islands, so callers that pick from the
    // list have something to pick.
    if (available.empty() && !_recipes.empty()) {
        available.push_back(_recipes.begin()->first);
    }
    return available;
}

bool RecipesLogicManager::IsAnyRecipeReadyForUnlock() const {
    return std::ranges::any_of(_recipes, [](const auto& entry) {
        const RecipeLogic& recipe = *entry.second;
        return !recipe.Unlocked() && recipe.RecipeIsAvailableOnCurrentLevel() && recipe.AllProductionPointsUnlocked();
    });
}

void RecipesLogicManager::CheatUnlockAllRecipes() {
    for (const auto& [id, recipe] : _recipes) {
        recipe->CheatUnlock();
    }
}

// The yield is not shared out: a yield of 5 is offered as 5 to every recipe, and each decides
// whether it counts.
void RecipesLogicManager::HandleResourceMined(const std::string&, const std::string& resourceId, double value) {
    for (const auto& [id, recipe] : _recipes) {
        recipe->HandleProductionResourceMined(resourceId, value);
    }
}

} // namespace Game::FeaturesLogic
