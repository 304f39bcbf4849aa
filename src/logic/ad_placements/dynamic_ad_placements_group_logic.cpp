/*
 * Draws one placement from a group by weight, after triggers have adjusted the weights. The
 * constructor gathers the group's own triggers and the common ones and sorts them by operation.
 * Each draw then takes the enabled placements, runs every weight through the whole trigger list
 * and passes the results to a random pick. Weights are recomputed per draw, so a condition that
 * changes between two draws takes effect at the next one.
 */
#include "logic/ad_placements/dynamic_ad_placements_group_logic.h"

#include "core/helpers/random_pick.h"
#include "engine/base/exception.h"
#include "logic/ad_placements/dynamic_ad_placements_manager.h"

namespace Game::FeaturesLogic {
namespace {

using namespace Definitions;

// Returns a reference into the definitions, which the group logic keeps, so they must outlive it.
const DynamicAdPlacementsGroupDef& GroupOf(const DynamicAdPlacementsDef& def, int groupNumber) {
    const auto group = std::ranges::find(def.Groups, groupNumber, &DynamicAdPlacementsGroupDef::GroupNumber);
    if (group == def.Groups.end()) {
        throw Engine::ArgumentException("There is no group {} of ad placements", groupNumber);
    }
    return *group;
}

} // namespace

DynamicAdPlacementWeightTriggerProcessor::DynamicAdPlacementWeightTriggerProcessor(
    const DynamicAdPlacementWeightTriggerDef& def)
    : _def(&def),
      _checkCondition(DynamicAdPlacementsConditionCheckerFabric::GetConditionChecker(def.Condition.get())) {}

float DynamicAdPlacementWeightTriggerProcessor::Apply(const std::string& placementId, float weight) const {
    // The id is compared first, so the condition is not evaluated for other placements.
    if (placementId == _def->TargetPlacementId && _checkCondition()) {
        switch (_def->Operation) {
        case ArithmeticOperationType::Sum:
            return weight + _def->WeightChange;
        case ArithmeticOperationType::Multiply:
            return weight * _def->WeightChange;
        }
    }
    return weight;
}

DynamicAdPlacementsGroupLogic::DynamicAdPlacementsGroupLogic(const DynamicAdPlacementsManager& manager, int groupNumber)
    : _manager(manager), _groupDef(GroupOf(manager.Def(), groupNumber)) {
    AddTriggers(_groupDef.WeightTriggers);
    AddTriggers(manager.Def().CommonTriggers);
    // Order matters: a weight of 10 with +5 and x2 gives (10 + 5) * 2 = 30, not 10 * 2 + 5 = 25.
    // The stable sort keeps the group's triggers ahead of the common ones within one operation.
    std::ranges::stable_sort(_weightTriggerProcessors, {}, &DynamicAdPlacementWeightTriggerProcessor::Operation);
}

void DynamicAdPlacementsGroupLogic::AddTriggers(const std::vector<DynamicAdPlacementWeightTriggerDef>& triggers) {
    for (const auto& trigger : triggers) {
        if (std::ranges::count(_groupDef.Placements, trigger.TargetPlacementId,
                               &AdPlacementWithWeightDef::PlacementId) > 0) {
            _weightTriggerProcessors.emplace_back(trigger);
        }
    }
}

int DynamicAdPlacementsGroupLogic::WeightOf(const AdPlacementWithWeightDef& placement) const {
    auto weight = static_cast<float>(placement.Weight);
    for (const auto& trigger : _weightTriggerProcessors) {
        weight = trigger.Apply(placement.PlacementId, weight);
    }
    // The fraction is dropped only after the last trigger: 3 * 0.5 = 1.5 counts as 1, and 1 * 0.5
    // = 0.5 as 0.
    return static_cast<int>(weight);
}

std::optional<std::string> DynamicAdPlacementsGroupLogic::TryGetPlacementToShow() const {
    std::vector<AdPlacementWithWeightDef> candidates;
    for (const auto& placement : _groupDef.Placements) {
        const auto earlier =
            std::ranges::find(candidates, placement.PlacementId, &AdPlacementWithWeightDef::PlacementId);
        if (earlier != candidates.end()) {
            // For a placement listed twice the later weight replaces the earlier one: entries of 5
            // and 3 give 3, not 8.
            earlier->Weight = WeightOf(placement);
        } else if (_manager.IsPlacementEnabled(placement.PlacementId)) {
            candidates.push_back({placement.PlacementId, WeightOf(placement)});
        }
    }
    const auto* picked = Core::RandomPick::GetRandomElementByWeight(candidates, &AdPlacementWithWeightDef::Weight);
    return picked != nullptr ? std::optional(picked->PlacementId) : std::nullopt;
}

} // namespace Game::FeaturesLogic
