#pragma once

#include "profile/reward_data.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Game::FeaturesData {

/// The progress of a quest or a daily task. Lists share these records, as a set can be rebuilt while logic or a widget
/// still works on one of the old set.
struct IQuestData {
    double Value = 0;
    /// Added to both the value and the target for the progress bar, so that it can start from a level above 0.
    double ValueOffset = 0;
    /// The target as fixed at the start, for those that depend on the income.
    double CachedTargetValue = 0;
    bool ProgressInitialized = false;
    bool Completed = false;
    bool Collected = false;
};
BOOST_DESCRIBE_STRUCT(IQuestData, (),
                      (Value, ValueOffset, CachedTargetValue, ProgressInitialized, Completed, Collected))

struct ReputationLevelQuestData : IQuestData {
    /// Set when the quest is completed.
    std::shared_ptr<IRewardData> GeneratedReward;
};
BOOST_DESCRIBE_STRUCT(ReputationLevelQuestData, (IQuestData), (GeneratedReward))

struct ReputationLevelData {
    int ReputationLevel = 1;
    /// The reputation level that `QuestsData` belongs to.
    int ReputationLevelQuests = 0;
    std::vector<std::shared_ptr<ReputationLevelQuestData>> QuestsData;
};
BOOST_DESCRIBE_STRUCT(ReputationLevelData, (), (ReputationLevel, ReputationLevelQuests, QuestsData))

struct DailyTaskQuestData : IQuestData {};
BOOST_DESCRIBE_STRUCT(DailyTaskQuestData, (IQuestData), ())

struct DailyRewardData {
    bool RewardCollected = false;
    bool RewardUnlocked = false;
};
BOOST_DESCRIBE_STRUCT(DailyRewardData, (), (RewardCollected, RewardUnlocked))

struct DailyTasksData {
    /// The global level whose tasks these are; empty before the first set.
    std::string LevelId;
    /// Unix seconds, unlike every other time stamp.
    std::int64_t LastRefreshDateTimeStamp = 0;
    std::vector<DailyRewardData> DailyRewards;
    std::vector<std::shared_ptr<DailyTaskQuestData>> QuestsData;
};
BOOST_DESCRIBE_STRUCT(DailyTasksData, (), (LevelId, LastRefreshDateTimeStamp, DailyRewards, QuestsData))

} // namespace Game::FeaturesData
