#pragma once

#include "debug/cheat_command.h"

/// The parameters that commands take, each with its list of completions.
namespace RuntimeDebug::CheatParameters {

/// "true" or "false".
CheatParameter Flag(std::string_view name);

extern const CheatParameter TimeScale;
extern const CheatParameter CurrencyAmount;
extern const CheatParameter CurrencyId;
extern const CheatParameter GlobalLevel;
extern const CheatParameter LootBoxId;
extern const CheatParameter ManagerId;
extern const CheatParameter ManagerCards;
extern const CheatParameter ProductionPointId;
extern const CheatParameter ReputationLevel;
extern const CheatParameter IngredientResourceId;
extern const CheatParameter IngredientAmount;
extern const CheatParameter TransportType;
extern const CheatParameter TutorialLineId;

} // namespace RuntimeDebug::CheatParameters
