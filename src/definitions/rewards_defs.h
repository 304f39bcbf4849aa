/*
 * Holds the plain records that describe currencies and rewards in the game's tables. Below each
 * struct, BOOST_DESCRIBE_STRUCT names its members for reflection, so a field added to a struct has
 * to be added to that list as well. The reward kinds derive from IRewardDef, and the declaration
 * of KindsOf gathers them into one type list.
 */
#pragma once

#include "core/serialization/record.h"
#include "definitions/common_defs.h"
#include "engine/base/ordered_map.h"

namespace Definitions {

struct CurrencyDef {
    std::string Icon;
    /// For price buttons; empty means `Icon`.
    std::string IconButton;
    std::string IconLabelSprite;
    std::string IconReward;
    ColorDef ColorLootboxRewardBgr;
};
BOOST_DESCRIBE_STRUCT(CurrencyDef, (), (Icon, IconButton, IconLabelSprite, IconReward, ColorLootboxRewardBgr))

struct CurrenciesDef {
    Engine::OrderedMap<std::string, CurrencyDef> Currencies;
};
BOOST_DESCRIBE_STRUCT(CurrenciesDef, (), (Currencies))

struct IRewardDef : Core::PolymorphicRecord {};
BOOST_DESCRIBE_STRUCT(IRewardDef, (), ())

inline namespace Rewards {

struct CurrencyRewardDef : IRewardDef {
    PriceDef Reward;
};
BOOST_DESCRIBE_STRUCT(CurrencyRewardDef, (IRewardDef), (Reward))

/// Soft currency worth some minutes of the income at the moment it is valued.
struct IncomeMinutesRewardDef : IRewardDef {
    float Minutes = 0;
};
BOOST_DESCRIBE_STRUCT(IncomeMinutesRewardDef, (IRewardDef), (Minutes))

struct LootBoxRewardDef : IRewardDef {
    std::string LootBoxId;
};
BOOST_DESCRIBE_STRUCT(LootBoxRewardDef, (IRewardDef), (LootBoxId))

struct ManagerCardRewardDef : IRewardDef {
    std::string ManagerId;
    int CardsCount = 0;
};
BOOST_DESCRIBE_STRUCT(ManagerCardRewardDef, (IRewardDef), (ManagerId, CardsCount))

} // namespace Rewards

// The list is carried by the return type, and the pointer argument picks the overload for this
// base. A new reward struct has to be named here to belong to it.
Core::Kinds<CurrencyRewardDef, IncomeMinutesRewardDef, LootBoxRewardDef, ManagerCardRewardDef>
KindsOf(const IRewardDef*);

} // namespace Definitions
