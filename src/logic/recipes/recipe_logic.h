#pragma once

#include "core/events/game_event.h"
#include "definitions/restaurant_defs.h"
#include "logic/stations/soft_wallet.h"
#include "profile/main_game_part_data.h"

#include <variant>

namespace AppSystems {
class SaveTriggerManager;
}

namespace Game::FeaturesLogic {

class GlobalLevelLogicManager;
class ProductionPointsLogicManager;
class RecipesLogicManager;

enum class RecipeState {
    Locked,
    /// Its requirements are met, and what the islands yield now counts toward it.
    IsOnUnlock,
    ReadyToUnlock,
    Unlocked,
};

struct RequiredGlobalLevelRecipeLockReason {
    int RequiredGlobalLevel = 0;
};

struct RequiredRecipeRecipeLockReason {
    std::string RequiredLockedRecipeId;
};

struct RequiredProductionPointsRecipeLockReason {
    std::string RequiredLockedProductionPointId;
};

using RecipeLockReason = std::variant<RequiredGlobalLevelRecipeLockReason, RequiredRecipeRecipeLockReason,
                                      RequiredProductionPointsRecipeLockReason>;

/// One dish and the way to unlocking it: meet its requirements, gather resources, then pay or watch an ad.
class RecipeLogic {
public:
    RecipeLogic(std::string recipeId, const Definitions::RecipeDef& def, FeaturesData::RecipeData& data);

    const std::string& RecipeId() const { return _recipeId; }
    const Definitions::RecipeDef& Def() const { return _def; }
    const FeaturesData::RecipeData& Data() const { return _data; }
    bool Unlocked() const { return _data.Unlocked; }
    /// How much of each resource must be gathered.
    const Engine::OrderedMap<std::string, double>& CachedUnlockRequiredResources() const { return _requiredResources; }

    bool RecipeIsAvailableOnCurrentLevel() const;
    bool AllProductionPointsUnlocked() const;
    bool AllRequiredRecipesAreUnlocked() const;
    /// All three of the above.
    bool IsAvailableForUnlock() const;
    bool AllResourcesCollected() const;
    bool AllRequirementsAreCompletedForUnlock() const { return IsAvailableForUnlock() && AllResourcesCollected(); }
    RecipeState GetRecipeState() const;
    /// The global level alone if that is too low; otherwise the locked recipes, then the locked islands.
    std::vector<RecipeLockReason> GetRecipeLockReasons() const;

    double GetUnlockPrice() const { return _def.UnlockPrice; }
    bool TryUnlockRecipe();
    /// Asks for nothing but that the recipe is still locked.
    bool TryUnlockRecipeForAds();
    /// Does not save.
    void CheatUnlock();

    /// Counts a yield toward the unlock, if it is wanted. It is not taken from anywhere.
    void HandleProductionResourceMined(const std::string& ingredientResourceId, double value);

    Core::GameEvent<const std::string&> OnRecipeUnlocked;
    Core::GameEvent<> OnAccumulatedIngredientsForUnlockChanged;

private:
    void MarkUnlocked();

    GlobalLevelLogicManager* _globalLevel = nullptr;
    ProductionPointsLogicManager* _points = nullptr;
    RecipesLogicManager* _recipes = nullptr;
    AppSystems::SaveTriggerManager* _saves = nullptr;
    SoftWallet _wallet;

    std::string _recipeId;
    const Definitions::RecipeDef& _def;
    FeaturesData::RecipeData& _data;
    Engine::OrderedMap<std::string, double> _requiredResources;
};

} // namespace Game::FeaturesLogic
