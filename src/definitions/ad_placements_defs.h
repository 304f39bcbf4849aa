/*
 * Plain records for ad offers and for placements that are chosen by weight. Groups tie weighted
 * placements to level ranges, and triggers adjust a placement's weight under a condition, which
 * may itself be a tree of conditions. Each record is followed by a Boost.Describe list, through
 * which generic code can reach its members by name. Placements are linked by id text alone, and
 * nothing here checks that an id exists.
 */
#pragma once

#include "core/serialization/record.h"

#include <memory>
#include <string>
#include <vector>

namespace Definitions {

// Members of these types are value-initialised, so the first enumerator, Sum or And, is their
// default. Reordering the enumerators would change that.
enum class ArithmeticOperationType { Sum, Multiply };
enum class LogicOperatorType { And, Or };

/// An ad that pays some minutes of income.
struct SoftAdOfferDef {
    float IncomeTimeMinutes = 0;
};
BOOST_DESCRIBE_STRUCT(SoftAdOfferDef, (), (IncomeTimeMinutes))

struct AdOffersDef {
    SoftAdOfferDef SoftAdOffer;
};
// A member missing from such a list still compiles but is invisible to code that walks the
// description, so a new member has to be added in both places.
BOOST_DESCRIBE_STRUCT(AdOffersDef, (), (SoftAdOffer))

struct IDynamicAdPlacementConditionDef : Core::PolymorphicRecord {};
BOOST_DESCRIBE_STRUCT(IDynamicAdPlacementConditionDef, (), ())

inline namespace DynamicAdPlacements {
// Both namespaces are inline, so the code below can name the conditions without qualifying them.
inline namespace Conditions {

// Joins other conditions, which may be aggregators too, so And and Or can be nested to any depth.
struct AggregatorDynamicAdPlacementConditionDef : IDynamicAdPlacementConditionDef {
    LogicOperatorType LogicOperator{};
    // Held by pointer because the elements are of different derived types, and storing them by
    // value would slice off their data.
    std::vector<std::shared_ptr<IDynamicAdPlacementConditionDef>> Conditions;
};
BOOST_DESCRIBE_STRUCT(AggregatorDynamicAdPlacementConditionDef, (IDynamicAdPlacementConditionDef),
                      (LogicOperator, Conditions))

struct HasNoAdsDynamicAdPlacementConditionDef : IDynamicAdPlacementConditionDef {};
// Carries no data, as the type itself says which condition is meant.
BOOST_DESCRIBE_STRUCT(HasNoAdsDynamicAdPlacementConditionDef, (IDynamicAdPlacementConditionDef), ())

struct RewardVideoViewedInSessionAdPlacementConditionDef : IDynamicAdPlacementConditionDef {};
BOOST_DESCRIBE_STRUCT(RewardVideoViewedInSessionAdPlacementConditionDef, (IDynamicAdPlacementConditionDef), ())

struct SessionTimePassedAdPlacementConditionDef : IDynamicAdPlacementConditionDef {
    float TimeSeconds = 0;
};
BOOST_DESCRIBE_STRUCT(SessionTimePassedAdPlacementConditionDef, (IDynamicAdPlacementConditionDef), (TimeSeconds))

} // namespace Conditions
} // namespace DynamicAdPlacements

// The return type is what matters here: it lists the concrete conditions that may stand behind a
// pointer to the base. A new condition needs an entry here besides its own description.
Core::Kinds<AggregatorDynamicAdPlacementConditionDef, HasNoAdsDynamicAdPlacementConditionDef,
            RewardVideoViewedInSessionAdPlacementConditionDef, SessionTimePassedAdPlacementConditionDef>
KindsOf(const IDynamicAdPlacementConditionDef*);

struct AdPlacementWithWeightDef {
    std::string PlacementId;
    int Weight = 0;
};
BOOST_DESCRIBE_STRUCT(AdPlacementWithWeightDef, (), (PlacementId, Weight))

/// Changes a placement's weight while a condition holds.
struct DynamicAdPlacementWeightTriggerDef {
    std::string TargetPlacementId;
    ArithmeticOperationType Operation{};
    // A float although weights are whole numbers, so a factor such as 1.5 can be given.
    float WeightChange = 0;
    // Null until it is set.
    std::shared_ptr<IDynamicAdPlacementConditionDef> Condition;
};
BOOST_DESCRIBE_STRUCT(DynamicAdPlacementWeightTriggerDef, (), (TargetPlacementId, Operation, WeightChange, Condition))

/// The placements that rotate on a range of global levels, both ends included.
struct DynamicAdPlacementsGroupDef {
    int GroupNumber = 0;
    std::string GroupName;
    // A group from 3 to 5 covers levels 3, 4 and 5. One left at the defaults covers only level 0,
    // and so no real level, since levels start at 1.
    int LevelMin = 0;
    int LevelMax = 0;
    std::vector<AdPlacementWithWeightDef> Placements;
    // These belong to this group alone, unlike the common triggers in the record below.
    std::vector<DynamicAdPlacementWeightTriggerDef> WeightTriggers;
};
BOOST_DESCRIBE_STRUCT(DynamicAdPlacementsGroupDef, (),
                      (GroupNumber, GroupName, LevelMin, LevelMax, Placements, WeightTriggers))

struct DynamicAdPlacementsDef {
    /// Seconds of quiet after a placement that ran out or was rejected.
    float DefaultCooldown = 0;
    /// Seconds of quiet after one that was claimed.
    float ActiveCooldown = 0;
    // In seconds, like the cooldowns.
    float ShowTime = 0;
    std::vector<std::string> Placements;
    std::vector<DynamicAdPlacementsGroupDef> Groups;
    std::vector<DynamicAdPlacementWeightTriggerDef> CommonTriggers;
};
BOOST_DESCRIBE_STRUCT(DynamicAdPlacementsDef, (),
                      (DefaultCooldown, ActiveCooldown, ShowTime, Placements, Groups, CommonTriggers))

} // namespace Definitions
