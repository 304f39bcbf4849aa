#pragma once

#include "core/injection/owned.h"
#include "logic/production/production_point_logic.h"
#include "logic/stations/installed_level.h"
#include "services/game_state/logic_managers.h"

namespace Core {
class GameSubscribeAggregator;
class ProcessAggregator;
} // namespace Core

namespace Game::FeaturesLogic {

class ManagersLogicManager;

struct UnlockPreviousProductionPointLockReason {
    /// The point to unlock first.
    std::string ProductionPointId;
};

/// The level's islands: sells the locked ones and runs the others.
class ProductionPointsLogicManager final : public AppSystems::ILevelLogicManager {
public:
    using Points = Engine::OrderedMap<std::string, std::unique_ptr<ProductionPointLogic>>;

    void Init() override;
    void PostInit() override {}
    void Uninit() override;

    /// In the order of their unlocking.
    const Points& UnlockedProductionPoints() const { return _points; }
    /// Throws for a locked point.
    ProductionPointLogic& GetProductionPointLogic(const std::string& id) const { return *_points.at(id); }
    const FeaturesData::ProductionPointsData& Data() const;
    const Definitions::ProductionPointsHolderDef& Def() const;
    const Definitions::ProductionPointsOnLevelDef& DefOnLevel() const;

    bool CheckIsProductionPointUnlocked(const std::string& id) const { return _points.contains(id); }
    bool IsProductionPointAvailableOnCurrentLevel(const std::string& id) const {
        return _defsOnLevelByIds.contains(id);
    }
    /// Its place in the level's order, or -1.
    int GetProductionPointIndex(const std::string& id) const;

    /// Whether the level has the point and those before it are unlocked; not whether it is itself still locked.
    bool CheckProductionPointIsAvailableToUnlock(
        const std::string& id, std::optional<UnlockPreviousProductionPointLockReason>* lockReason = nullptr) const;
    bool CheckIsEnoughCurrencyToUnlockPoint(const std::string& id) const;
    double GetProductionPointUnlockPrice(const std::string& id) const { return _defsOnLevelByIds.at(id)->UnlockPrice; }
    /// Both unlocks refuse a point that is unlocked already or that the level lacks.
    bool TryUnlockProductionPoint(const std::string& id);
    bool UnlockProductionPointNoCharge(const std::string& id);

    /// The unlocked neighbours in the level's order, wrapping round at the ends.
    std::string GetPreviousProductionPointId(const std::string& id) const { return UnlockedNeighbour(id, -1); }
    std::string GetNextProductionPointId(const std::string& id) const { return UnlockedNeighbour(id, 1); }

    /// Of all the level's points, locked or not, in the level's order.
    std::vector<std::string> GetPossibleIngredientResourcesOnCurrentLevel() const;
    std::vector<std::string> GetUnlockedResourceIds() const;
    const std::string& GetIngredientResourceIdForProductionPoint(const std::string& id) const;
    Definitions::TransportType GetProductionPointTransportType(const std::string& id) const;
    /// Throws when no point of any level yields the resource.
    const std::string& GetProductionPointIdWithResource(const std::string& resourceId) const;
    bool CheckIsProductionPointWithResourceUnlocked(const std::string& resourceId) const;

    Core::GameEvent<const std::string&> OnProductionPointUnlocked;
    Core::GameEvent<const std::string&, Definitions::ProductionPointStat> OnProductionPointStatUpgraded;
    /// The point, the resource and the amount that went into the storage.
    Core::GameEvent<const std::string&, const std::string&, double> OnIngredientResourceMined;

private:
    void CreatePointLogic(const std::string& id);
    void ApplyManagerBonuses();
    void UpdateLogic(float deltaTime);
    std::string UnlockedNeighbour(const std::string& id, int step) const;

    ManagersLogicManager* _managers = nullptr;
    AppSystems::SaveTriggerManager* _saves = nullptr;
    SoftWallet _wallet;

    InstalledLevel _level;
    Engine::OrderedMap<std::string, const Definitions::ProductionPointOnLevelDef*> _defsOnLevelByIds;
    Points _points;
    Core::Owned<Core::ProcessAggregator> _processes;
    Core::Owned<Core::GameSubscribeAggregator> _subscriptions;
};

} // namespace Game::FeaturesLogic
