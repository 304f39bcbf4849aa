/*
 * Turns elapsed time into stored resources for one production point and sells upgrades of its
 * stats. UpdateLogic adds time to the profile data and pays out one production count per finished
 * cycle until the storage is full. Stat values are worked out from the saved levels, the level's
 * tables and the manager bonuses. The bonuses, the cycle duration and the storage capacity are
 * kept between calls, so a changed level or bonus takes effect only through
 * RecalculateCachedValues, which TryUpgrade calls itself.
 */
#include "logic/production/production_point_logic.h"

#include "core/injection/dependency_scope.h"
#include "definitions/constants_defs.h"
#include "logic/managers/manager_bonus_logic_manager.h"
#include "logic/stations/simulation.h"
#include "services/math/cap_multiplier_helper.h"
#include "services/saving/save_trigger_manager.h"

namespace Game::FeaturesLogic {

using namespace Definitions;
using AppSystems::CapMultiplierHelper::CalculateCacheCapIndex;

namespace {

// Finds the tier for the level, then reads that tier's multiplier; an index outside the table
// throws.
double MultiplierAt(const std::vector<CapMultiplierDef>& tiers, int level) {
    return tiers.at(CalculateCacheCapIndex(tiers, level)).Multiplier;
}

} // namespace

// The storage starts out unlimited because its real capacity depends on the bonuses, which are
// injected only in the body. RecalculateCachedValues then sets it.
ProductionPointLogic::ProductionPointLogic(const ProductionPointDef& def, const ProductionPointOnLevelDef& defOnLevel,
                                           FeaturesData::ProductionPointData& data)
    : _def(def),
      _defOnLevel(defOnLevel),
      _data(data),
      _storage(data.AccumulatedIngredients, def.ProductionResourceId, UnlimitedCapacity) {
    Core::DependencyScope::Game().Inject(_bonuses, _saves);
    RecalculateCachedValues();
    // Cycles are completed one by one, so a damaged profile's backlog could take for ever.
    constexpr double MostOverdueCycles = 100;
    // Needs the duration cached just above. With a cycle of 2 seconds, 1000 saved seconds are cut
    // to 200.
    _data.AccumulatedTime = std::min(_data.AccumulatedTime, _cachedCycleDuration * MostOverdueCycles);
}

bool ProductionPointLogic::CheckStatIsMaxLevel(Stat stat) const {
    switch (stat) {
    case Stat::ProductionCycleDuration:
    case Stat::ProductionCount:
    case Stat::StorageCapacity:
        // Not a plain equality, so a saved level above the table's maximum also counts as the
        // maximum.
        return GetStatLevel(stat) >= MaxLevel(stat);
    }
    ThrowOutOfRange("productionPointStat");
}

double ProductionPointLogic::GetStatUpgradePrice(Stat stat) const {
    const int level = GetStatLevel(stat);
    switch (stat) {
    case Stat::ProductionCycleDuration:
        // A row holds the cost of reaching its level, so going from 3 to 4 costs what row 4 says.
        // At the last level there is no such row and the lookup throws.
        return _defOnLevel.ProductionCycleUpgrade.at(level + 1).ProductionCycleUpgradeCost;
    case Stat::ProductionCount:
        return GetUpgradePrice(_defOnLevel.BaseProductionCountUpgradePrice,
                               MultiplierAt(_defOnLevel.ProductionCountPriceMultiplier, level), level);
    case Stat::StorageCapacity:
        return GetUpgradePrice(_defOnLevel.BaseStorageCapacityUpgradePrice,
                               MultiplierAt(_defOnLevel.StorageCapacityPriceMultiplier, level), level);
    }
    ThrowOutOfRange("stat");
}

bool ProductionPointLogic::TryUpgrade(Stat stat) {
    // The level check must come first: it keeps the price lookup from running past the last cycle
    // row, and no payment is tried for a stat that cannot rise.
    if (CheckStatIsMaxLevel(stat) ||
        !_wallet.TryPay(GetStatUpgradePrice(stat), PlacementConstants::ProductionPointStatUpgrade)) {
        return false;
    }
    ++SavedLevel(stat);
    _saves->SaveData();
    // Done before the event, so that listeners already read the new duration and capacity.
    RecalculateCachedValues();
    OnStatUpgraded.Invoke(stat);
    return true;
}

int ProductionPointLogic::GetStatLevelCap(Stat stat) const {
    return BarOf(stat).To;
}

float ProductionPointLogic::GetStatLevelToCap01(Stat stat) const {
    const Bar bar = BarOf(stat);
    // For a bar from 10 to 25, level 15 is 5 steps out of 15, a third of the way.
    return Progress(static_cast<float>(GetStatLevel(stat) - bar.From), static_cast<float>(bar.To - bar.From));
}

double ProductionPointLogic::GetNextLevelCycleDuration() const {
    // At the maximum level this gives the current duration instead of reading past the table.
    return CycleDurationAt(std::min(_data.ProductionCycleDurationLevel + 1, MaxLevel(Stat::ProductionCycleDuration)));
}

int ProductionPointLogic::GetWorkersCount() const {
    // The tier comes from the production count table but indexes the workers table, so the latter
    // needs a row for each tier that can be reached. The cast drops any fraction.
    return static_cast<int>(_defOnLevel.LevelWorkersMultiplier.at(CountTier(_data.ProductionCountLevel)).Multiplier);
}

float ProductionPointLogic::GetProductionCycleProgress01() const {
    return Progress01(static_cast<float>(_data.AccumulatedTime), static_cast<float>(_cachedCycleDuration));
}

void ProductionPointLogic::AddIngredientResources(double value) {
    double added = 0;
    _storage.TryAdd(value, added);
}

void ProductionPointLogic::UpdateLogic(float deltaTime) {
    // A full storage also stops the clock, so a part-finished cycle resumes where it was once
    // something is withdrawn. The check is made once per call, so a long step may finish more
    // cycles than fit.
    if (CheckProductionIsStopped()) {
        return;
    }
    _data.AccumulatedTime += deltaTime;
    // With a cycle of 2 seconds, 1.5 saved and a step of 3, the total of 4.5 completes two cycles
    // and leaves 0.5.
    while (_data.AccumulatedTime > _cachedCycleDuration) {
        // First, as a listener may save, and the cycle must not count again after a restart.
        _data.AccumulatedTime -= _cachedCycleDuration;
        AddIngredientResources(GetProductionCount());
        _storage.OnValueChanged.Invoke();
    }
}

// The bonuses are fetched first because the duration and the capacity below are computed from
// them.
void ProductionPointLogic::RecalculateCachedValues() {
    _cachedManagerExtraCapacity = _bonuses->GetProductionPointExtraCapacity(PointId());
    _cachedManagerSpeedMultiplier = _bonuses->GetProductionPointSpeedMultiplier(PointId());
    _cachedCycleDuration = GetCycleDuration();
    // A duration of zero or less would keep the loop in UpdateLogic from ever ending.
    if (_cachedCycleDuration <= 0) {
        throw Engine::Exception("{} has no cycle at level {}", PointId(), _data.ProductionCycleDurationLevel);
    }
    _storage.SetCapacity(GetStorageCapacity());
}

double ProductionPointLogic::GetUpgradePrice(double basePrice, double factor, int level) {
    // The factor counts for every level above the first: a base of 100 and a factor of 20 give 100
    // at level 1 and 160 at level 4.
    return (level - 1) * factor + basePrice;
}

// Gives write access even though it is const, since _data is a reference. GetStatLevel reads
// through it and TryUpgrade raises the level through it.
int& ProductionPointLogic::SavedLevel(Stat stat) const {
    switch (stat) {
    case Stat::ProductionCycleDuration:
        return _data.ProductionCycleDurationLevel;
    case Stat::ProductionCount:
        return _data.ProductionCountLevel;
    case Stat::StorageCapacity:
        return _data.StorageCapacityLevel;
    }
    ThrowOutOfRange("stat");
}

int ProductionPointLogic::MaxLevel(Stat stat) const {
    switch (stat) {
    case Stat::ProductionCycleDuration:
        // Rows are indexed by level from 0, so five rows mean a maximum level of 4.
        return static_cast<int>(_defOnLevel.ProductionCycleUpgrade.size()) - 1;
    case Stat::ProductionCount:
        return _defOnLevel.ProductionCountMaxLevel;
    case Stat::StorageCapacity:
        return _defOnLevel.StorageMaxLevel;
    }
    ThrowOutOfRange("stat");
}

ProductionPointLogic::Bar ProductionPointLogic::BarOf(Stat stat) const {
    const int level = GetStatLevel(stat);
    const int maxLevel = MaxLevel(stat);
    if (stat == Stat::ProductionCycleDuration) {
        // This stat has no tiers, so a single bar covers all its levels.
        return {0, maxLevel};
    }
    const bool isCount = stat == Stat::ProductionCount;
    const auto& tiers =
        isCount ? _defOnLevel.ProductionCountUpgradeMultiplier : _defOnLevel.StorageCapacityUpgradeMultiplier;
    const int tier = isCount ? CountTier(level) : StorageTier(level);
    const int cap = tiers.at(tier).LevelCap;
    // A tier's bar starts at the cap of the tier before. With caps 10 and 25 and a maximum of 40,
    // level 15 in the second tier gives 10 to 25. Level 30, if still placed in that tier, is past
    // its cap, and the bar runs from 10 to 40.
    return {tier > 0 ? tiers.at(tier - 1).LevelCap : 0, level > cap ? maxLevel : std::min(cap, maxLevel)};
}

int ProductionPointLogic::CountTier(int level) const {
    return CalculateCacheCapIndex(_defOnLevel.ProductionCountUpgradeMultiplier, level);
}

int ProductionPointLogic::StorageTier(int level) const {
    return CalculateCacheCapIndex(_defOnLevel.StorageCapacityPriceMultiplier, level);
}

double ProductionPointLogic::CycleDurationAt(int level) const {
    // The bonus is a speed, so it divides: 10 seconds at a multiplier of 2 become 5.
    return _defOnLevel.ProductionCycleUpgrade.at(level).ProductionCycleDuration / _cachedManagerSpeedMultiplier;
}

double ProductionPointLogic::ProductionCountAt(int level) const {
    // The current tier's multiplier applies to all levels, not just those inside the tier. A base
    // of 5, a multiplier of 2 and level 3 give 11.
    return _defOnLevel.BaseProductionCount + MultiplierAt(_defOnLevel.ProductionCountUpgradeMultiplier, level) * level;
}

double ProductionPointLogic::StorageCapacityAt(int level) const {
    const double perLevel = _defOnLevel.StorageCapacityUpgradeMultiplier.at(StorageTier(level)).Multiplier;
    // The manager's extra is added flat and does not grow with the level: 50 base, 10 per level at
    // level 3 and 20 extra make 100.
    return _cachedManagerExtraCapacity + (_defOnLevel.BaseStorageCapacity + perLevel * level);
}

} // namespace Game::FeaturesLogic
