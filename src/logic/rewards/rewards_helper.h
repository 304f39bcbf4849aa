#pragma once

#include "logic/rewards/reward_info.h"

#include <memory>

namespace Definitions {
struct IRewardDef;
}
namespace Game::FeaturesData {
struct IRewardData;
}

/// Turns a reward from one of its forms (defined, saved, paid) into another, and gives its usual icon and texts.
/// Minutes of income are valued at the income of the moment, which needs an installed level.
namespace Game::FeaturesLogic::RewardsHelper {

/// With `dynamicRewardsToStatic`, minutes of income are fixed as soft currency now.
std::shared_ptr<FeaturesData::IRewardData> ConvertToRewardData(const Definitions::IRewardDef& reward,
                                                               bool dynamicRewardsToStatic);
IRewardInfo ConvertToRewardInfo(const Definitions::IRewardDef& reward);
IRewardInfo ConvertToRewardInfo(const FeaturesData::IRewardData& reward);

/// A reward in any of its forms, for the functions that only show it.
struct AnyReward {
    AnyReward(const Definitions::IRewardDef& reward) : Info(ConvertToRewardInfo(reward)) {}
    AnyReward(const FeaturesData::IRewardData& reward) : Info(ConvertToRewardInfo(reward)) {}
    AnyReward(std::convertible_to<IRewardInfo> auto reward) : Info(std::move(reward)) {}

    IRewardInfo Info;
};

/// A sprite's name. Only currencies have a small icon of their own.
std::string GetDefaultRewardIcon(const AnyReward& reward, bool small);
/// "1.5 K" for a currency, "+3" for cards, and a box's name.
std::string GetDefaultRewardLabel(const AnyReward& reward);
/// "+1.5 K" for a currency, "+3" for cards, and nothing for a box.
std::string GetDefaultRewardAmountLabel(const AnyReward& reward);

/// An offer is shown by its first reward.
std::string GetDefaultOfferRewardIconResource(const std::string& offerId);
std::string GetDefaultOfferRewardIconResource(const IRewardInfo& reward);
std::string GetDefaultOfferRewardLabel(const std::string& offerId);
std::string GetDefaultOfferRewardLabel(const IRewardInfo& reward);

} // namespace Game::FeaturesLogic::RewardsHelper
