#pragma once

#include "logic/rewards/reward_info.h"

#include <vector>

namespace Definitions {
struct LootBoxViewDef;
}

namespace Game::FeaturesLogic {

struct LootBoxConfig {
    std::vector<IRewardInfo> GeneratedRewards;
    const Definitions::LootBoxViewDef* LootBoxViewDef = nullptr;
};

/// The boxes that one opening dialog shows, in order.
struct ILootBoxOpeningConfig {
    std::vector<LootBoxConfig> LootBoxes;
};

/// One box, with the look that its definition names.
struct DefaultLootBoxOpeningConfig : ILootBoxOpeningConfig {
    DefaultLootBoxOpeningConfig(const std::string& lootBoxId, std::vector<IRewardInfo> rewards);
};

} // namespace Game::FeaturesLogic
