/*
 * Holds the tables for reward boxes: what an opening can yield and how a box looks. An opening
 * settles how many containers to take, takes guaranteed ones first and then draws by weight, and a
 * container leads on to weighted rewards; GuaranteedRewards stand apart from that draw. Containers
 * and rewards are held through shared pointers to base types, so one list can mix kinds.
 */
#pragma once

#include "definitions/rewards_defs.h"

#include <memory>
#include <vector>

namespace Definitions {

struct RewardDropDef {
    int Weight = 0;
    std::shared_ptr<IRewardDef> Reward;
};
BOOST_DESCRIBE_STRUCT(RewardDropDef, (), (Weight, Reward))

/// Something that an opening can draw from.
struct LootBoxDropContainerBaseDef : Core::PolymorphicRecord {
    int Weight = 0;
    /// How often one opening may take it, a guaranteed take included.
    int TriggerLimit = 0;
    /// Taken before any container is drawn by weight.
    bool IsGuaranteed = false;
};
BOOST_DESCRIBE_STRUCT(LootBoxDropContainerBaseDef, (), (Weight, TriggerLimit, IsGuaranteed))

inline namespace LootBoxes {
inline namespace DropContainers {

struct RandomItemLootBoxDropContainerDef : LootBoxDropContainerBaseDef {
    std::vector<RewardDropDef> RewardDrops;
};
// The base is named so that its weight, limit and guarantee are described along with RewardDrops.
BOOST_DESCRIBE_STRUCT(RandomItemLootBoxDropContainerDef, (LootBoxDropContainerBaseDef), (RewardDrops))

} // namespace DropContainers
} // namespace LootBoxes

// The return type lists the concrete container kinds, so a new struct derived from the base must
// be added here too.
Core::Kinds<RandomItemLootBoxDropContainerDef> KindsOf(const LootBoxDropContainerBaseDef*);

// Weights are relative, not percentages: entries of Count 1, Weight 3 and Count 2, Weight 1 give
// one container in three openings out of four, on average.
struct DropContainersCountDef {
    int Count = 0;
    int Weight = 0;
};
BOOST_DESCRIBE_STRUCT(DropContainersCountDef, (), (Count, Weight))

struct LootBoxDef {
    std::string LootBoxViewId;
    std::string LootBoxNameLocalizationKey;
    /// How many containers an opening takes: one entry, drawn by weight.
    std::vector<DropContainersCountDef> ContainersDropCounts;
    std::vector<std::shared_ptr<LootBoxDropContainerBaseDef>> DropContainers;
    std::vector<std::shared_ptr<IRewardDef>> GuaranteedRewards;
};
BOOST_DESCRIBE_STRUCT(LootBoxDef, (),
                      (LootBoxViewId, LootBoxNameLocalizationKey, ContainersDropCounts, DropContainers,
                       GuaranteedRewards))

struct LootBoxViewDef {
    std::string Icon;
    std::string Prefab;
    // Qualified because the member's own name hides the type inside the struct.
    Definitions::Tier Tier{};
    float OpeningAnimationDuration = 0;
    float AppearAnimationDuration = 0;
};
BOOST_DESCRIBE_STRUCT(LootBoxViewDef, (), (Icon, Prefab, Tier, OpeningAnimationDuration, AppearAnimationDuration))

struct LootBoxTierSettingsDef {
    ColorDef BackgroundColor;
    std::string VfxLootBoxOpenedIdle;
    std::string VfxLootBoxTouch;
    std::string VfxUiCardGlow;
};
BOOST_DESCRIBE_STRUCT(LootBoxTierSettingsDef, (),
                      (BackgroundColor, VfxLootBoxOpenedIdle, VfxLootBoxTouch, VfxUiCardGlow))

struct LootBoxesDef {
    Engine::OrderedMap<std::string, LootBoxDef> LootBoxes;
    Engine::OrderedMap<std::string, LootBoxViewDef> LootBoxViews;
    std::vector<std::string> LootBoxNameLocalizationKeys;
    Engine::OrderedMap<Tier, LootBoxTierSettingsDef> LootBoxTierSettings;
};
BOOST_DESCRIBE_STRUCT(LootBoxesDef, (), (LootBoxes, LootBoxViews, LootBoxNameLocalizationKeys, LootBoxTierSettings))

} // namespace Definitions
