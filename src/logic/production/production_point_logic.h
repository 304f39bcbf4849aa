/*
 * Models one production point on top of definitions and profile data that it refers to but does
 * not own. Its getters compute stat values from the saved levels on demand, using manager bonuses
 * that are cached. Its owner has to call UpdateLogic to make time pass and RecalculateCachedValues
 * when a bonus changes. Resource events are those of the inner storage, exposed by reference so
 * that others can subscribe.
 */
#pragma once

#include "definitions/production_defs.h"
#include "logic/ingredients/ingredients_containers.h"
#include "logic/stations/soft_wallet.h"
#include "profile/level_data.h"

namespace AppSystems {
class SaveTriggerManager;
}

namespace Game::FeaturesLogic {

class ManagerBonusLogicManager;

/// An unlocked island. It fills its storage cycle by cycle, and has three stats to upgrade.
class ProductionPointLogic {
public:
    using Stat = Definitions::ProductionPointStat;

    // All three arguments are kept as references and must outlive this object. Throws if the
    // resulting cycle duration is not positive.
    ProductionPointLogic(const Definitions::ProductionPointDef& def,
                         const Definitions::ProductionPointOnLevelDef& defOnLevel,
                         FeaturesData::ProductionPointData& data);

    const std::string& PointId() const { return _defOnLevel.ProductionPointId; }
    Definitions::TransportType TransportType() const { return _def.TransportType; }

    int GetStatLevel(Stat stat) const { return SavedLevel(stat); }
    bool CheckStatIsMaxLevel(Stat stat) const;
    /// Callers check for the maximum level first.
    double GetStatUpgradePrice(Stat stat) const;
    // False when the stat is at its maximum or the payment fails; in both cases the level stays as
    // it was.
    bool TryUpgrade(Stat stat);
    /// The level at the end of the stat's upgrade bar, and how full that bar is.
    int GetStatLevelCap(Stat stat) const;
    float GetStatLevelToCap01(Stat stat) const;

    // Recomputed on each call, but with the cached speed bonus, so it can lag behind the manager
    // until the next recalculation.
    double GetCycleDuration() const { return CycleDurationAt(_data.ProductionCycleDurationLevel); }
    double GetNextLevelCycleDuration() const;
    double GetProductionCount() const { return ProductionCountAt(_data.ProductionCountLevel); }
    // Not limited to the maximum level, unlike the next cycle duration; the formula simply goes on
    // one level further.
    double GetNextLevelProductionCount() const { return ProductionCountAt(_data.ProductionCountLevel + 1); }
    double GetStorageCapacity() const { return StorageCapacityAt(_data.StorageCapacityLevel); }
    double GetNextLevelStorageCapacity() const { return StorageCapacityAt(_data.StorageCapacityLevel + 1); }
    int GetWorkersCount() const;

    float GetProductionCycleProgress01() const;
    bool CheckProductionIsStopped() const { return _storage.CheckIsFull(); }
    double GetStoredResourceCount() const { return _storage.StoredValue(); }
    const std::string& GetStoredResourceId() const { return _def.ProductionResourceId; }
    // Withdrawing is also what restarts production, which stops only while the storage is full.
    bool TryWithdrawIngredient(double amount, double& takenAmount) { return _storage.TryWithdraw(amount, takenAmount); }
    /// What does not fit is lost.
    void AddIngredientResources(double value);

    void UpdateLogic(float deltaTime);
    /// Takes up a change in the bonuses of the island's manager.
    void RecalculateCachedValues();

    static double GetUpgradePrice(double basePrice, double factor, int level);

    // Raised after the new level has been handed to saving and the cached values are up to date.
    Core::GameEvent<Stat> OnStatUpgraded;
    // Besides what the storage itself raises, UpdateLogic invokes this once per finished cycle.
    Core::GameEvent<>& OnAccumulatedResourcesChanged() { return _storage.OnValueChanged; }
    Core::GameEvent<const std::string&, double>& OnIngredientResourceAdded() {
        return _storage.OnIngredientResourceAdded;
    }
    Core::GameEvent<const std::string&, double>& OnIngredientRemoved() { return _storage.OnIngredientResourceRemoved; }

private:
    /// The levels between which an upgrade bar runs.
    struct Bar {
        int From = 0;
        int To = 0;
    };

    int& SavedLevel(Stat stat) const;
    int MaxLevel(Stat stat) const;
    Bar BarOf(Stat stat) const;
    int CountTier(int level) const;
    int StorageTier(int level) const;
    double CycleDurationAt(int level) const;
    double ProductionCountAt(int level) const;
    double StorageCapacityAt(int level) const;

    ManagerBonusLogicManager* _bonuses = nullptr;
    AppSystems::SaveTriggerManager* _saves = nullptr;
    SoftWallet _wallet;

    const Definitions::ProductionPointDef& _def;
    const Definitions::ProductionPointOnLevelDef& _defOnLevel;
    // The profile's own object: levels and accumulated time are changed in place, with no copy to
    // write back.
    FeaturesData::ProductionPointData& _data;
    IngredientsContainerSingleLogic _storage;
    double _cachedManagerExtraCapacity = 0;
    // A divisor of the cycle duration, so 1 stands for no bonus.
    float _cachedManagerSpeedMultiplier = 1;
    // Also the loop step of UpdateLogic, so it must be above zero; the constructor fills it before
    // any update can run.
    double _cachedCycleDuration = 0;
};

} // namespace Game::FeaturesLogic
