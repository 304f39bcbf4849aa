#pragma once

#include <functional>

namespace Definitions {
struct IDynamicAdPlacementConditionDef;
}

namespace Game::FeaturesLogic {

/// Tells whether one condition of the ad placements' tables holds now.
using IDynamicAdPlacementConditionChecker = std::function<bool()>;

namespace DynamicAdPlacementsConditionCheckerFabric {

/// Throws for a missing condition.
IDynamicAdPlacementConditionChecker
GetConditionChecker(const Definitions::IDynamicAdPlacementConditionDef* conditionDef);

} // namespace DynamicAdPlacementsConditionCheckerFabric
} // namespace Game::FeaturesLogic
