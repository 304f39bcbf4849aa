#pragma once

#include "playtest/driver.h"
#include "playtest/script.h"

namespace Playtest {

enum ExitStatus { Passed = 0, Failed = 1, BadUsage = 2 };

/// Plays the script, in a process of its own for each launch of the game.
ExitStatus PlayScript(const std::string& scriptName, const std::vector<Step>& steps, const Options& options);

} // namespace Playtest
