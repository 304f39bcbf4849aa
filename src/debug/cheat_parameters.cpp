/*
 * Ties each parameter's name to a function that lists its completions. The functions run on
 * demand, so those that read definitions or the level show what is current, and can throw a
 * DependencyException when it isn't there. With Choice set, the list also decides what is
 * accepted; without it, the list only suggests, and the command must judge the word itself.
 */
#include "debug/cheat_parameters.h"

#include "core/injection/dependency_scope.h"
#include "logic/global_levels/global_level_logic_manager.h"
#include "logic/restaurant/restaurant_logic_manager.h"
#include "services/context/game_context.h"
#include "services/context/main_game_part_context.h"

namespace RuntimeDebug::CheatParameters {
namespace {

using Core::DependencyScope;
using namespace Game::FeaturesLogic;

constexpr bool Choice = true;

const Definitions::MainGamePartDef& Defs() {
    return DependencyScope::Game().Resolve<AppSystems::MainGamePartContext>().MainDefs();
}

Words KeysOf(const auto& table) {
    Words keys;
    for (const auto& [key, entry] : table) {
        keys.push_back(key);
    }
    return keys;
}

/// The levels of a table whose entry 0 is a placeholder.
Words LevelsOf(const auto& table) {
    Words levels;
    // Four entries give "1", "2" and "3". A table with only the placeholder, or with nothing,
    // gives an empty list.
    for (std::size_t level = 1; level < table.size(); ++level) {
        levels.push_back(std::to_string(level));
    }
    return levels;
}

Words GetTimeScales() {
    return {"0.25", "0.5", "1", "2", "5", "10"};
}

Words GetCountSequence() {
    Words counts{"10", "100", "1000"};
    // "10e+5" means ten times 10 to the 5th, a million, and the last entry is 1e71. The form has
    // no decimal point, which Amount would refuse.
    for (int exponent = 5; exponent <= 70; ++exponent) {
        counts.push_back(fmt::format("10e+{}", exponent));
    }
    return counts;
}

Words GetCurrenciesIds() {
    const auto& defs = DependencyScope::Game().Resolve<AppSystems::GameContext>().Defs;
    // This exception type matters: CheatLine catches it, offering no completions while typing and
    // refusing the command as not available yet.
    if (!defs) {
        throw Core::DependencyException("The definitions are not loaded");
    }
    return KeysOf(defs->Currencies.Currencies);
}

Words GetGlobalLevelIds() {
    return LevelsOf(Defs().GlobalLevels.GlobalLevelsOrder);
}

Words GetLootBoxesIds() {
    return KeysOf(Defs().LootBoxes.LootBoxes);
}

Words GetManagerIds() {
    return KeysOf(Defs().Managers.Managers);
}

Words GetManagerCardsCount() {
    return {"1", "10", "100", "1000"};
}

Words GetProductionPoints() {
    return KeysOf(Defs().ProductionPoints.ProductionPoints);
}

Words GetReputationLevels() {
    // Read from the current global level, so the list can differ after SetGlobalLevel.
    const auto& level = DependencyScope::Game().Resolve<GlobalLevelLogicManager>().CurrentLevelDef();
    return LevelsOf(level.ReputationLevels.ReputationLevels);
}

Words GetIngredientResourceIds() {
    return DependencyScope::Game().Resolve<RestaurantLogicManager>().Fridges().GetAllIngredientResourcesIds();
}

Words GetIngredientResourcesCountSequence() {
    return {"1", "5", "10", "100", "1000", "2000", "5000"};
}

Words GetTransports() {
    // Must match the enumerators' names letter for letter, since UnlockTransport looks the chosen
    // word up by name.
    return {"Truck", "Ship"};
}

Words GetTutorialLines() {
    return KeysOf(Defs().HardTutorials.Lines);
}

} // namespace

// The name is kept as a view, so it must outlive the parameter; the command table passes literals.
CheatParameter Flag(std::string_view name) {
    return {name, [] { return Words{"true", "false"}; }, Choice};
}

// Not a choice, so "3" is accepted too, though the list lacks it.
const CheatParameter TimeScale{"timeScale", GetTimeScales};
const CheatParameter CurrencyAmount{"value", GetCountSequence};
const CheatParameter CurrencyId{"currencyId", GetCurrenciesIds, Choice};
const CheatParameter GlobalLevel{"value", GetGlobalLevelIds};
const CheatParameter LootBoxId{"lootBoxId", GetLootBoxesIds, Choice};
const CheatParameter ManagerId{"managerId", GetManagerIds, Choice};
const CheatParameter ManagerCards{"value", GetManagerCardsCount};
const CheatParameter ProductionPointId{"productionPointId", GetProductionPoints, Choice};
const CheatParameter ReputationLevel{"value", GetReputationLevels};
const CheatParameter IngredientResourceId{"ingredientResourceId", GetIngredientResourceIds, Choice};
const CheatParameter IngredientAmount{"value", GetIngredientResourcesCountSequence};
const CheatParameter TransportType{"transportType", GetTransports, Choice};
const CheatParameter TutorialLineId{"tutorialLinesId", GetTutorialLines, Choice};

} // namespace RuntimeDebug::CheatParameters
