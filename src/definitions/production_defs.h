#pragma once

#include "definitions/common_defs.h"
#include "engine/base/ordered_map.h"

#include <vector>

namespace Definitions {

struct IngredientResourceDef {
    std::string Icon;
};
BOOST_DESCRIBE_STRUCT(IngredientResourceDef, (), (Icon))

struct IngredientResourcesDef {
    Engine::OrderedMap<std::string, IngredientResourceDef> IngredientResources;
};
BOOST_DESCRIBE_STRUCT(IngredientResourcesDef, (), (IngredientResources))

/// What an island yields and which fleet serves it, on every level that has it.
struct ProductionPointDef {
    Definitions::TransportType TransportType{};
    std::string ProductionResourceId;
};
BOOST_DESCRIBE_STRUCT(ProductionPointDef, (), (TransportType, ProductionResourceId))

struct ProductionPointsHolderDef {
    Engine::OrderedMap<std::string, ProductionPointDef> ProductionPoints;
};
BOOST_DESCRIBE_STRUCT(ProductionPointsHolderDef, (), (ProductionPoints))

struct ProductionCycleUpgradeDef {
    double ProductionCycleDuration = 0;
    double ProductionCycleUpgradeCost = 0;
};
BOOST_DESCRIBE_STRUCT(ProductionCycleUpgradeDef, (), (ProductionCycleDuration, ProductionCycleUpgradeCost))

/// An island's prices and upgrade tables on one level.
struct ProductionPointOnLevelDef {
    /// The workers shown, by the tier of `ProductionCountUpgradeMultiplier`. Its own caps are not read.
    std::vector<CapMultiplierDef> LevelWorkersMultiplier;
    std::string ProductionPointId;
    /// The points that must be unlocked before this one.
    std::vector<std::string> ProductionPointsToUnlock;
    double UnlockReputation = 0;
    double UnlockPrice = 0;
    double BaseProductionCount = 0;
    std::vector<CapMultiplierDef> ProductionCountUpgradeMultiplier;
    double BaseProductionCountUpgradePrice = 0;
    std::vector<CapMultiplierDef> ProductionCountPriceMultiplier;
    int ProductionCountMaxLevel = 0;
    std::vector<ProductionCycleUpgradeDef> ProductionCycleUpgrade;
    double BaseStorageCapacity = 0;
    /// Indexed by the tier of `StorageCapacityPriceMultiplier`, so the two have the same caps.
    std::vector<CapMultiplierDef> StorageCapacityUpgradeMultiplier;
    double BaseStorageCapacityUpgradePrice = 0;
    std::vector<CapMultiplierDef> StorageCapacityPriceMultiplier;
    int StorageMaxLevel = 0;
};
BOOST_DESCRIBE_STRUCT(ProductionPointOnLevelDef, (),
                      (LevelWorkersMultiplier, ProductionPointId, ProductionPointsToUnlock, UnlockReputation,
                       UnlockPrice, BaseProductionCount, ProductionCountUpgradeMultiplier,
                       BaseProductionCountUpgradePrice, ProductionCountPriceMultiplier, ProductionCountMaxLevel,
                       ProductionCycleUpgrade, BaseStorageCapacity, StorageCapacityUpgradeMultiplier,
                       BaseStorageCapacityUpgradePrice, StorageCapacityPriceMultiplier, StorageMaxLevel))

struct ProductionPointsOnLevelDef {
    std::vector<std::string> UnlockedByDefaultProductionPoints;
    /// In display order, which the fridges and the warehouse follow too.
    std::vector<ProductionPointOnLevelDef> LevelProductionPoints;
};
BOOST_DESCRIBE_STRUCT(ProductionPointsOnLevelDef, (), (UnlockedByDefaultProductionPoints, LevelProductionPoints))

struct TransportLevelDef {
    double UpgradePrice = 0;
    float Speed = 0;
    double Capacity = 0;
};
BOOST_DESCRIBE_STRUCT(TransportLevelDef, (), (UpgradePrice, Speed, Capacity))

struct TransportDef {
    double UnlockPrice = 0;
    std::vector<TransportLevelDef> Levels;
};
BOOST_DESCRIBE_STRUCT(TransportDef, (), (UnlockPrice, Levels))

/// One fleet. Its vehicles unlock in index order, the first `InitialCount` of them free.
struct TransportHubDef {
    std::string Prefab;
    Definitions::TransportType TransportType{};
    int InitialCount = 0;
    std::vector<TransportDef> Transports;
};
BOOST_DESCRIBE_STRUCT(TransportHubDef, (), (Prefab, TransportType, InitialCount, Transports))

struct TransportOnLevelDef {
    TransportHubDef ShipsHub;
    TransportHubDef TrucksHub;
};
BOOST_DESCRIBE_STRUCT(TransportOnLevelDef, (), (ShipsHub, TrucksHub))

/// The warehouse has nothing to tune: its slots are unlimited.
struct WarehouseOnLevelDef {};
BOOST_DESCRIBE_STRUCT(WarehouseOnLevelDef, (), ())

} // namespace Definitions
