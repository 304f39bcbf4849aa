#pragma once

#include "definitions/common_defs.h"

#include <vector>

namespace AppSystems::CapMultiplierHelper {

/// The tier of a stepped table that holds the level, or the last tier. Throws for an empty table.
int CalculateCacheCapIndex(const std::vector<Definitions::CapMultiplierDef>& multipliers, int statLevel);

} // namespace AppSystems::CapMultiplierHelper
