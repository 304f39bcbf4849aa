#pragma once

#include <string>
#include <variant>

namespace Game::FeaturesLogic {

struct CurrencyRewardInfo {
    std::string CurrencyId;
    double Amount = 0;
};

struct ManagerCardRewardInfo {
    std::string ManagerId;
    int CardsCount = 0;
};

struct LootBoxRewardInfo {
    std::string LootBoxId;
};

/// A reward as it is paid or shown. Minutes of income have become soft currency by now.
using IRewardInfo = std::variant<CurrencyRewardInfo, ManagerCardRewardInfo, LootBoxRewardInfo>;

} // namespace Game::FeaturesLogic
