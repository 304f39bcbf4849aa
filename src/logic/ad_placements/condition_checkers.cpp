/*
 * Turns the condition definitions of the ad placement tables into callables that answer yes or no.
 * Each definition is matched once by its concrete type, and an aggregator builds its children
 * through the same entry point, so nested conditions become nested callables. Nothing is evaluated
 * while building: game state is read at each call.
 */
#include "logic/ad_placements/condition_checkers.h"

#include "core/injection/dependency_scope.h"
#include "core/serialization/visit_kind.h"
#include "definitions/ad_placements_defs.h"
#include "logic/statistics/game_statistics_logic_manager.h"
#include "services/ads/game_ad_manager.h"

namespace Game::FeaturesLogic::DynamicAdPlacementsConditionCheckerFabric {
namespace {

using namespace Definitions;
using Checker = IDynamicAdPlacementConditionChecker;

const AppSystems::GameAdManager* Ads() {
    return &Core::DependencyScope::Game().Resolve<AppSystems::GameAdManager>();
}

// The children are built here and moved into the returned callable, which keeps its own copy of
// the operator. With no children, And holds and Or does not.
Checker CheckerFor(const AggregatorDynamicAdPlacementConditionDef& def) {
    std::vector<Checker> children;
    for (const auto& condition : def.Conditions) {
        children.push_back(GetConditionChecker(condition.get()));
    }
    return [logicOperator = def.LogicOperator, children = std::move(children)] {
        const auto holds = [](const Checker& child) { return child(); };
        switch (logicOperator) {
        case LogicOperatorType::And:
            return std::ranges::all_of(children, holds);
        case LogicOperatorType::Or:
            return std::ranges::any_of(children, holds);
        }
        throw Engine::ArgumentException("LogicOperator is out of range: {}", static_cast<int>(logicOperator));
    };
}

Checker CheckerFor(const HasNoAdsDynamicAdPlacementConditionDef& /*def*/) {
    return [ads = Ads()] { return ads->HasNoAds(); };
}

Checker CheckerFor(const RewardVideoViewedInSessionAdPlacementConditionDef& /*def*/) {
    return [ads = Ads()] { return ads->RewardedAdsWatchedCountDuringSession() > 0; };
}

// The wait is copied, but the statistics manager is held by pointer, so the checker must not
// outlive it.
Checker CheckerFor(const SessionTimePassedAdPlacementConditionDef& def) {
    const auto* statistics = &Core::DependencyScope::Game().Resolve<GameStatisticsLogicManager>();
    return [statistics, wait = std::chrono::duration<double>(def.TimeSeconds)] {
        return statistics->GetTimeFromSessionStartPassed() >= wait;
    };
}

} // namespace

Checker GetConditionChecker(const IDynamicAdPlacementConditionDef* conditionDef) {
    if (conditionDef == nullptr) {
        throw Engine::ArgumentException("conditionDef: Have you forgot to regenerate AdPlacementsFabric?");
    }
    // The overload is chosen by the definition's concrete type. A new kind of condition needs its
    // `CheckerFor` declared above this function, or the lambda will not find it.
    return Core::VisitKind(*conditionDef, [](const auto& def) { return CheckerFor(def); });
}

} // namespace Game::FeaturesLogic::DynamicAdPlacementsConditionCheckerFabric
