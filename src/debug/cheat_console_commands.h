#pragma once

#include "debug/cheat_command.h"

namespace RuntimeDebug {

/// The testers' commands. Each looks up what it acts on at the moment it runs.
class CheatConsoleCommands {
public:
    static std::span<const CheatCommand> All();

    /// For use from a debugger: the console does not offer it.
    static void AddIngredientResourceToWarehouse(const std::string& ingredientResourceId, const std::string& value);
};

} // namespace RuntimeDebug
