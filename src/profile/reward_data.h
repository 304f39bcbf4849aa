/*
 * Describes rewards as small polymorphic records that say what is to be given but not how, so that
 * a promise can be stored and honoured later. Each kind derives from `IRewardData` and is named in
 * the `Kinds` list at the end, where a new kind needs its place too.
 */
#pragma once

#include "core/serialization/record.h"

#include <string>
#include <utility>

namespace Game::FeaturesData {

/// A reward that has been promised and not yet given.
struct IRewardData : Core::PolymorphicRecord {};
BOOST_DESCRIBE_STRUCT(IRewardData, (), ())

inline namespace Rewards {
// Both namespaces are inline, so the kinds can be named directly from `FeaturesData`.
inline namespace RewardData {

struct CurrencyRewardData : IRewardData {
    // Has to be asked for, since declaring the other constructor removes the implicit one.
    CurrencyRewardData() = default;
    CurrencyRewardData(std::string currencyId, double amount) : CurrencyId(std::move(currencyId)), Amount(amount) {}

    std::string CurrencyId;
    double Amount = 0;
};
BOOST_DESCRIBE_STRUCT(CurrencyRewardData, (IRewardData), (CurrencyId, Amount))

struct IncomeMinutesRewardData : IRewardData {
    IncomeMinutesRewardData() = default;
    explicit IncomeMinutesRewardData(float minutes) : Minutes(minutes) {}

    float Minutes = 0;
};
BOOST_DESCRIBE_STRUCT(IncomeMinutesRewardData, (IRewardData), (Minutes))

struct LootBoxRewardData : IRewardData {
    LootBoxRewardData() = default;
    explicit LootBoxRewardData(std::string lootBoxId) : LootBoxId(std::move(lootBoxId)) {}

    std::string LootBoxId;
};
BOOST_DESCRIBE_STRUCT(LootBoxRewardData, (IRewardData), (LootBoxId))

struct ManagerCardRewardData : IRewardData {
    ManagerCardRewardData() = default;
    ManagerCardRewardData(std::string managerId, int count) : ManagerId(std::move(managerId)), CardsCount(count) {}

    std::string ManagerId;
    int CardsCount = 0;
};
BOOST_DESCRIBE_STRUCT(ManagerCardRewardData, (IRewardData), (ManagerId, CardsCount))

} // namespace RewardData
} // namespace Rewards

// The return type itself carries the list, and the parameter ties it to the base.
Core::Kinds<CurrencyRewardData, IncomeMinutesRewardData, LootBoxRewardData, ManagerCardRewardData>
KindsOf(const IRewardData*);

} // namespace Game::FeaturesData
