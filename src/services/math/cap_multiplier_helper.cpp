/*
 * Picks a tier by comparing a level with each tier's inclusive upper bound, in table order.
 */
#include "services/math/cap_multiplier_helper.h"

#include "engine/base/exception.h"

#include <algorithm>

namespace AppSystems::CapMultiplierHelper {

int CalculateCacheCapIndex(const std::vector<Definitions::CapMultiplierDef>& multipliers, int statLevel) {
    if (multipliers.empty()) {
        throw Engine::ArgumentException("A stepped table has no tiers");
    }
    // With caps 10, 20, 0, level 10 gives 9 / 10 = 0 and tier 0; level 11 gives tier 1. The last
    // tier goes untested as the fallback.
    const auto tier = std::find_if(multipliers.begin(), multipliers.end() - 1, [&](const auto& entry) {
        return entry.LevelCap == 0 || (statLevel - 1) / entry.LevelCap == 0;
    });
    return static_cast<int>(tier - multipliers.begin());
}

} // namespace AppSystems::CapMultiplierHelper
