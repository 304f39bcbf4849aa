/*
 * Sets up the production points of the current level, drives them every frame and handles their
 * unlocking. Init indexes the level's definitions by id, rebuilds the points found in the profile,
 * adds those unlocked by default and only then starts listening and updating. A point counts as
 * unlocked exactly when it has an entry in _points, and CreatePointLogic is where entries are
 * made. Paid and free unlocking end in the same method, which announces the point and saves.
 */
#include "logic/production/production_points_logic_manager.h"

#include "core/coroutines/process_aggregator.h"
#include "core/events/subscribe_aggregator.h"
#include "core/injection/dependency_scope.h"
#include "definitions/definitions_holder.h"
#include "engine/base/exception.h"
#include "logic/managers/managers_logic_manager.h"
#include "logic/stations/simulation.h"
#include "logic/stations/worker_logic.h"
#include "services/saving/save_trigger_manager.h"

namespace Game::FeaturesLogic {

using namespace Definitions;

void ProductionPointsLogicManager::Init() {
    Core::DependencyScope::Game().Inject(_managers, _saves, _processes, _subscriptions);
    // Must come before anything else that reads the level, since Data, Def and DefOnLevel all go
    // through _level.
    _level = InstalledLevel::Current();
    for (const auto& point : DefOnLevel().LevelProductionPoints) {
        // The map points into the level's definitions, so these must stay in place while it is
        // used. If an id occurs twice, the first entry is kept.
        _defsOnLevelByIds.try_emplace(point.ProductionPointId, &point);
    }
    for (const auto& [id, data] : Data().ProductionPoints) {
        // A saved point that this level does not define is skipped, as CreatePointLogic would
        // throw for it. Its saved data is left alone.
        if (IsProductionPointAvailableOnCurrentLevel(id)) {
            CreatePointLogic(id);
        }
    }
    for (const auto& id : DefOnLevel().UnlockedByDefaultProductionPoints) {
        // Runs after the saved points are rebuilt, so a default point that is already there is
        // refused and keeps its progress. A new one is announced and saved like any other unlock.
        UnlockProductionPointNoCharge(id);
    }

    // Here and not in each point, so that even a point unlocked later is up to date before the income is estimated.
    const auto applyBonuses = [this] { ApplyManagerBonuses(); };
    _subscriptions->ListenGameEvent(_managers->OnManagerUnlocked, applyBonuses);
    _subscriptions->ListenGameEvent(_managers->OnManagerUpgraded, applyBonuses);
    // Registered last, so the first update finds all the initial points in place.
    _processes->RegisterCoroutine(EveryFrame([this](float deltaTime) { UpdateLogic(deltaTime); }));
}

void ProductionPointsLogicManager::Uninit() {
    _processes->Uninit();
    _subscriptions->ClearSubscriptions();
}

const FeaturesData::ProductionPointsData& ProductionPointsLogicManager::Data() const {
    return _level.Data->ProductionPoints;
}

const ProductionPointsHolderDef& ProductionPointsLogicManager::Def() const {
    return _level.MainDefs->ProductionPoints;
}

const ProductionPointsOnLevelDef& ProductionPointsLogicManager::DefOnLevel() const {
    return _level.Def->ProductionPoints;
}

int ProductionPointsLogicManager::GetProductionPointIndex(const std::string& id) const {
    const auto& points = DefOnLevel().LevelProductionPoints;
    const auto found = std::ranges::find(points, id, &ProductionPointOnLevelDef::ProductionPointId);
    return found == points.end() ? -1 : static_cast<int>(found - points.begin());
}

bool ProductionPointsLogicManager::CheckProductionPointIsAvailableToUnlock(
    const std::string& id, std::optional<UnlockPreviousProductionPointLockReason>* lockReason) const {
    if (lockReason) {
        // Clears a reason left from an earlier call. A false result with no reason then means that
        // the level lacks the point.
        lockReason->reset();
    }
    if (!IsProductionPointAvailableOnCurrentLevel(id)) {
        return false;
    }
    // Stops at the first required point that is still locked, so the reason names that one even if
    // several are missing. A point with no requirements passes.
    return std::ranges::all_of(_defsOnLevelByIds.at(id)->ProductionPointsToUnlock, [&](const std::string& required) {
        return AvailableIf(CheckIsProductionPointUnlocked(required), lockReason, {required});
    });
}

bool ProductionPointsLogicManager::CheckIsEnoughCurrencyToUnlockPoint(const std::string& id) const {
    return _wallet.CanAfford(GetProductionPointUnlockPrice(id));
}

bool ProductionPointsLogicManager::TryUnlockProductionPoint(const std::string& id) {
    // The order matters: the availability check keeps the price lookup from throwing on an unknown
    // id, and payment comes after every test that can refuse. The last call repeats tests that
    // have already passed, so a paid unlock is not turned down there.
    return !CheckIsProductionPointUnlocked(id) && CheckProductionPointIsAvailableToUnlock(id) &&
           _wallet.TryPay(GetProductionPointUnlockPrice(id), id, PlacementConstants::ProductionPointUnlock) &&
           UnlockProductionPointNoCharge(id);
}

bool ProductionPointsLogicManager::UnlockProductionPointNoCharge(const std::string& id) {
    if (CheckIsProductionPointUnlocked(id) || !IsProductionPointAvailableOnCurrentLevel(id)) {
        return false;
    }
    CreatePointLogic(id);
    // The point exists by now, so a listener can fetch its logic. Saving follows, so changes that
    // listeners make to the profile are in place when it is requested.
    OnProductionPointUnlocked.Invoke(id);
    _saves->SaveData();
    return true;
}

std::vector<std::string> ProductionPointsLogicManager::GetPossibleIngredientResourcesOnCurrentLevel() const {
    std::vector<std::string> resources;
    for (const auto& point : DefOnLevel().LevelProductionPoints) {
        // One entry per point, so a resource that two points yield appears twice.
        resources.push_back(GetIngredientResourceIdForProductionPoint(point.ProductionPointId));
    }
    return resources;
}

std::vector<std::string> ProductionPointsLogicManager::GetUnlockedResourceIds() const {
    std::vector<std::string> resources;
    for (const auto& [id, point] : _points) {
        resources.push_back(point->GetStoredResourceId());
    }
    return resources;
}

const std::string&
ProductionPointsLogicManager::GetIngredientResourceIdForProductionPoint(const std::string& id) const {
    return Def().ProductionPoints.at(id).ProductionResourceId;
}

TransportType ProductionPointsLogicManager::GetProductionPointTransportType(const std::string& id) const {
    return Def().ProductionPoints.at(id).TransportType;
}

const std::string& ProductionPointsLogicManager::GetProductionPointIdWithResource(const std::string& resourceId) const {
    // Searches the definitions of all levels and takes the first match, so the result may be a
    // point that the current level does not have.
    for (const auto& [id, point] : Def().ProductionPoints) {
        if (point.ProductionResourceId == resourceId) {
            return id;
        }
    }
    throw Engine::Exception("No production point yields " + resourceId);
}

bool ProductionPointsLogicManager::CheckIsProductionPointWithResourceUnlocked(const std::string& resourceId) const {
    // A point from another level simply counts as locked, but a resource that no point yields
    // throws.
    return CheckIsProductionPointUnlocked(GetProductionPointIdWithResource(resourceId));
}

void ProductionPointsLogicManager::CreatePointLogic(const std::string& id) {
    const auto& def = Def().ProductionPoints.at(id);
    // Creates the profile entry when the point is new, which is what makes the unlock last; an
    // existing entry is reused with its progress. The point keeps a reference to it.
    auto& data = _level.Data->ProductionPoints.ProductionPoints[id];
    auto& point = *(_points[id] = std::make_unique<ProductionPointLogic>(def, *_defsOnLevelByIds.at(id), data));
    // The handlers add the point's id, which the point's own events do not carry. They copy it
    // because they outlive this call.
    _subscriptions->ListenGameEvent(
        point.OnStatUpgraded, [this, id](ProductionPointStat stat) { OnProductionPointStatUpgraded.Invoke(id, stat); });
    _subscriptions->ListenGameEvent(point.OnIngredientResourceAdded(),
                                    [this, id](const std::string& resourceId, double added) {
                                        OnIngredientResourceMined.Invoke(id, resourceId, added);
                                    });
}

void ProductionPointsLogicManager::ApplyManagerBonuses() {
    for (const auto& [id, point] : _points) {
        // All points are refreshed, whichever manager changed; for those not affected the result
        // is the same as before.
        point->RecalculateCachedValues();
    }
}

void ProductionPointsLogicManager::UpdateLogic(float deltaTime) {
    for (const auto& [id, point] : _points) {
        point->UpdateLogic(deltaTime);
    }
}

std::string ProductionPointsLogicManager::UnlockedNeighbour(const std::string& id, int step) const {
    const auto& points = DefOnLevel().LevelProductionPoints;
    const int count = static_cast<int>(points.size());
    // An id that is not in the level has index -1 and is treated like the first point.
    const int start = std::max(GetProductionPointIndex(id), 0);
    for (int distance = 1; distance <= count; ++distance) {
        // Adding count keeps the index from going negative when stepping back. With four points,
        // of which 0 and 2 are unlocked, going back from 0 tries 3, which is locked, and then
        // returns 2. The last distance comes round to the start itself.
        const auto& candidate = points.at((start + distance * step + count) % count).ProductionPointId;
        if (CheckIsProductionPointUnlocked(candidate)) {
            return candidate;
        }
    }
    // Reached only when none of the level's points is unlocked.
    return id;
}

} // namespace Game::FeaturesLogic
