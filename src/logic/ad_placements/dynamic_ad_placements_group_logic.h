#pragma once

#include "definitions/ad_placements_defs.h"
#include "logic/ad_placements/condition_checkers.h"

#include <optional>

namespace Game::FeaturesLogic {

class DynamicAdPlacementsManager;

/// Changes one placement's weight while the trigger's condition holds.
class DynamicAdPlacementWeightTriggerProcessor {
public:
    explicit DynamicAdPlacementWeightTriggerProcessor(const Definitions::DynamicAdPlacementWeightTriggerDef& def);

    Definitions::ArithmeticOperationType Operation() const { return _def->Operation; }
    float Apply(const std::string& placementId, float weight) const;

private:
    const Definitions::DynamicAdPlacementWeightTriggerDef* _def;
    IDynamicAdPlacementConditionChecker _checkCondition;
};

/// Draws the next placement from those that a range of global levels has.
class DynamicAdPlacementsGroupLogic {
public:
    DynamicAdPlacementsGroupLogic(const DynamicAdPlacementsManager& manager, int groupNumber);

    int LevelMin() const { return _groupDef.LevelMin; }
    int LevelMax() const { return _groupDef.LevelMax; }
    /// Nothing when no enabled placement has a weight of 1 or more.
    std::optional<std::string> TryGetPlacementToShow() const;

private:
    void AddTriggers(const std::vector<Definitions::DynamicAdPlacementWeightTriggerDef>& triggers);
    int WeightOf(const Definitions::AdPlacementWithWeightDef& placement) const;

    const DynamicAdPlacementsManager& _manager;
    const Definitions::DynamicAdPlacementsGroupDef& _groupDef;
    /// The sums before the products.
    std::vector<DynamicAdPlacementWeightTriggerProcessor> _weightTriggerProcessors;
};

} // namespace Game::FeaturesLogic
