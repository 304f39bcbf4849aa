#pragma once

#include "playtest/script.h"

namespace Playtest {

class Driver;

/// Throws a `UsageError` for an unknown step, or a wrong number of arguments.
void CheckStep(const Step& step);

/// `relaunch` and `crash` do nothing here: they end the process, which is for the caller to do.
void RunStep(Driver& game, const Step& step);

} // namespace Playtest
