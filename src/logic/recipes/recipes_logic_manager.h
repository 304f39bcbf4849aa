#pragma once

#include "core/injection/owned.h"
#include "logic/recipes/recipe_logic.h"
#include "logic/stations/installed_level.h"
#include "services/game_state/logic_managers.h"

namespace Core {
class GameSubscribeAggregator;
}

namespace Game::FeaturesLogic {

/// All the dishes, with their prices and cooking times on this level. Unlocks outlast the level.
class RecipesLogicManager final : public AppSystems::ILevelLogicManager {
public:
    void Init() override;
    void PostInit() override {}
    void Uninit() override;

    RecipeLogic& GetRecipeLogic(const std::string& recipeId) const { return *_recipes.at(recipeId); }
    const Definitions::RecipeDef& GetRecipeDef(const std::string& id) const { return GetRecipeLogic(id).Def(); }
    bool CheckIsRecipeUnlocked(const std::string& recipeId) const { return GetRecipeLogic(recipeId).Unlocked(); }

    /// With the level's income multiplier, but before cooks, tips and masterpieces.
    double GetBasePrice(const std::string& recipeId) const;
    /// Before the managers speed it up.
    float GetCookDuration(const std::string& recipeId) const;

    /// The unlocked recipes whose islands are all unlocked. Never empty: failing any, it is the first recipe.
    std::vector<std::string> GetAvailableRecipes() const;
    /// Whether the level and its islands allow some locked recipe, whatever else it still needs.
    bool IsAnyRecipeReadyForUnlock() const;
    void CheatUnlockAllRecipes();

    Core::GameEvent<const std::string&> OnRecipeUnlocked;

private:
    void HandleResourceMined(const std::string& pointId, const std::string& resourceId, double value);

    InstalledLevel _level;
    Engine::OrderedMap<std::string, std::unique_ptr<RecipeLogic>> _recipes;
    Core::Owned<Core::GameSubscribeAggregator> _subscriptions;
};

} // namespace Game::FeaturesLogic
