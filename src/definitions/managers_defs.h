/*
 * Holds the tables for managers: who they are, what bonus they give and what raising them costs. A
 * ManagerDef carries its own bonus but only a Tier for its cost, so the price of a level is found
 * by looking up that tier in UpgradeRequirements and then indexing by the level wanted. Bonus and
 * cost lists are both indexed by manager level, so they must stay lined up.
 */
#pragma once

#include "core/serialization/record.h"
#include "definitions/common_defs.h"
#include "engine/base/ordered_map.h"

#include <memory>
#include <vector>

namespace Definitions {

/// Chances in percent, rolled for each dish.
struct ChefManagerBonusLevelDef {
    int MasterPieceChance = 0;
    int CookSpeedUpChance = 0;
};
BOOST_DESCRIBE_STRUCT(ChefManagerBonusLevelDef, (), (MasterPieceChance, CookSpeedUpChance))

struct CoChefManagerBonusLevelDef {
    float CookingSpeedMultiplier = 0;
};
BOOST_DESCRIBE_STRUCT(CoChefManagerBonusLevelDef, (), (CookingSpeedMultiplier))

struct ProductionPointManagerBonusLevelDef {
    float ProductionSpeedUp = 0;
    double CapacityGain = 0;
    int LootboxDropChance = 0;
};
BOOST_DESCRIBE_STRUCT(ProductionPointManagerBonusLevelDef, (), (ProductionSpeedUp, CapacityGain, LootboxDropChance))

/// What a manager does. Each kind's `LevelBonuses` go by manager level, where 0 means not hired yet.
struct IManagerBonusDef : Core::PolymorphicRecord {};
BOOST_DESCRIBE_STRUCT(IManagerBonusDef, (), ())

inline namespace Managers {
inline namespace ManagerBonuses {

struct ChefManagerBonusDef : IManagerBonusDef {
    // The two multipliers hold for the manager at whatever level; what varies by level is the
    // chance of each.
    float SpeedUpMultiplier = 0;
    float MasterpieceMultiplier = 0;
    // A top level of 5 takes six entries, 0 to 5, since entry 0 stands for a manager not hired.
    std::vector<ChefManagerBonusLevelDef> LevelBonuses;
};
BOOST_DESCRIBE_STRUCT(ChefManagerBonusDef, (IManagerBonusDef), (SpeedUpMultiplier, MasterpieceMultiplier, LevelBonuses))

struct CoChefManagerBonusDef : IManagerBonusDef {
    std::vector<CoChefManagerBonusLevelDef> LevelBonuses;
};
BOOST_DESCRIBE_STRUCT(CoChefManagerBonusDef, (IManagerBonusDef), (LevelBonuses))

struct ProductionPointManagerBonusDef : IManagerBonusDef {
    // Ties the bonus to a single production point, by id, whereas the other two kinds name no
    // target.
    std::string TargetProductionPointId;
    std::vector<ProductionPointManagerBonusLevelDef> LevelBonuses;
};
BOOST_DESCRIBE_STRUCT(ProductionPointManagerBonusDef, (IManagerBonusDef), (TargetProductionPointId, LevelBonuses))

} // namespace ManagerBonuses
} // namespace Managers

// The concrete bonus kinds are listed in the return type, so a new kind needs an entry here
// besides its own description.
Core::Kinds<ChefManagerBonusDef, CoChefManagerBonusDef, ProductionPointManagerBonusDef>
KindsOf(const IManagerBonusDef*);

struct ManagerDef {
    Definitions::ManagerGroup ManagerGroup{};
    std::string Icon;
    std::string Prefab;
    Definitions::Tier Tier{};
    std::shared_ptr<IManagerBonusDef> Bonus;
};
BOOST_DESCRIBE_STRUCT(ManagerDef, (), (ManagerGroup, Icon, Prefab, Tier, Bonus))

struct ManagerUpgradeDef {
    int Cards = 0;
    int ManagersCurrency = 0;
};
BOOST_DESCRIBE_STRUCT(ManagerUpgradeDef, (), (Cards, ManagersCurrency))

/// Entry k is the cost of reaching level k, so entry 1 is the cost of hiring.
struct ManagerUpgradeTableDef {
    // Going from level 2 to level 3 reads entry 3, not entry 2; entry 0 only keeps the indexes in
    // step.
    std::vector<ManagerUpgradeDef> UpgradeTable;
};
BOOST_DESCRIBE_STRUCT(ManagerUpgradeTableDef, (), (UpgradeTable))

struct ManagerTierUiPropertiesDef {
    std::string IconCards;
    ColorDef ColorGradientMain;
    ColorDef ColorGradientSecondary;
};
BOOST_DESCRIBE_STRUCT(ManagerTierUiPropertiesDef, (), (IconCards, ColorGradientMain, ColorGradientSecondary))

struct ManagerUiGroupDef {
    std::string LabelKey;
    std::vector<std::string> ManagerIds;
};
BOOST_DESCRIBE_STRUCT(ManagerUiGroupDef, (), (LabelKey, ManagerIds))

struct ManagersDef {
    Engine::OrderedMap<std::string, ManagerDef> Managers;
    int ManagerUpgradesMaxLevel = 0;
    // Keyed by tier, so changing one table alters the cost for all managers of that tier.
    Engine::OrderedMap<Tier, ManagerUpgradeTableDef> UpgradeRequirements;
    Engine::OrderedMap<Tier, ManagerTierUiPropertiesDef> TierUiSettings;
    /// The groups of cards on the first and the second tab of the managers dialog.
    std::vector<ManagerUiGroupDef> ManagerUiGroup1;
    std::vector<ManagerUiGroupDef> ManagerUiGroup2;
};
BOOST_DESCRIBE_STRUCT(ManagersDef, (),
                      (Managers, ManagerUpgradesMaxLevel, UpgradeRequirements, TierUiSettings, ManagerUiGroup1,
                       ManagerUiGroup2))

} // namespace Definitions
