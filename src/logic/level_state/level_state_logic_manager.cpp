/*
 * Seeds a level with its starting money and fridge stock, working from the currently installed
 * level's definition and saved data. A flag in the saved data makes every later call return at
 * once, so progress made in the level survives re-entry.
 */
#include "logic/level_state/level_state_logic_manager.h"

#include "core/injection/dependency_scope.h"
#include "definitions/constants_defs.h"
#include "definitions/global_levels_defs.h"
#include "logic/currencies/currencies_logic_manager.h"
#include "logic/restaurant/restaurant_logic_manager.h"
#include "profile/level_data.h"
#include "services/context/main_game_part_context.h"

namespace Game::FeaturesLogic {

void LevelStateLogicManager::Init() {
    const auto level = InstalledLevel::Current();
    if (level.Data->LevelState.LevelInitialized) {
        return;
    }
    AppSystems::MainGamePartContext* context = nullptr;
    CurrenciesLogicManager* currencies = nullptr;
    RestaurantLogicManager* restaurant = nullptr;
    Core::DependencyScope::Game().Inject(context, currencies, restaurant);

    // Clearing comes before the loop because the starting amounts may include the soft currency,
    // which would otherwise be wiped as well.
    currencies->Clear(context->CurrencyIdSoft());
    for (const auto& [currencyId, amount] : level.Def->InitialValues.Currencies) {
        currencies->Add(currencyId, amount, Definitions::PlacementConstants::LevelInitialization);
    }
    for (const auto& [resourceId, amount] : level.Def->InitialValues.IngredientResourcesInFridges) {
        double added = 0;
        restaurant->Fridges().TryAddIngredient(resourceId, amount, added);
    }
    // Set last, so that an exception above leaves the level unmarked and the next call runs the
    // setup again.
    level.Data->LevelState.LevelInitialized = true;
}

} // namespace Game::FeaturesLogic
