/*
 * Declares the view of a production point, whose own fields are read with the scene and whose
 * services arrive later, through `Init`. Reading the fields names the object; `Init` then connects
 * the view to the logic and draws it, a refresh redraws it after an unlock, and `Uninit` stops it
 * along with its manager and workers. The id, the loading place and the manager's waypoints do not
 * depend on `Init`.
 */
#pragma once

#include "definitions/common_defs.h"
#include "engine/scene/child_list.h"
#include "view/production/worker_views.h"
#include "view/restaurant/manager_view.h"

namespace AppSystems {
class MainGamePartContext;
}
namespace Game::FeaturesLogic {
class ManagersLogicManager;
class ProductionPointLogic;
class ProductionPointsLogicManager;
} // namespace Game::FeaturesLogic

namespace Game::FeaturesView {

class GameScreensController;
class WorldSpaceInteractive;

/// An island or a farm: bare while it is locked, and then built up, with its workers and its manager.
class ProductionPointView : public LevelActor {
public:
    const std::string& Id() const { return _productionPointId; }
    /// Where vehicles load.
    Engine::Transform& PivotTransportPoint() const { return *_pivotTransportPoint; }
    const ManagerPoints& ManagerWaypoints() const { return _managerWaypoints; }

    // Needs the fields to be read already, since the point's state is looked up by its id.
    void Init(std::function<void()> onClick);
    void Uninit() override;
    // To be called after an unlock. It may be repeated: the logic, the manager and the workers
    // already set up are kept.
    void RefreshProductionPointView();

private:
    void OnFieldsRead() override { HandleProductionPointIdChanged(); }

    /// Names the object after the point.
    void HandleProductionPointIdChanged();
    void RefreshOpenedState();
    void CreateManagerView();
    void CreateWorkers();
    void UninitWorkers();
    void HandleProductionPointUpgraded(const std::string& productionPointId, Definitions::ProductionPointStat stat);
    void HandleIngredientRemoved(const std::string& ingredientResourceId, double value);

    // These four are not owned, and are null until `Init` injects them.
    AppSystems::MainGamePartContext* _context = nullptr;
    FeaturesLogic::ProductionPointsLogicManager* _points = nullptr;
    FeaturesLogic::ManagersLogicManager* _managers = nullptr;
    GameScreensController* _screens = nullptr;

    std::string _productionPointId;
    Engine::Handle<WorldSpaceInteractive> _worldSpaceInteractive;
    Engine::Handle<Engine::Transform> _pivotTransportPoint;
    Engine::Handle<Engine::Object> _pivotManagerPoint;
    Engine::Handle<Engine::Object> _goUnlockedVisuals;
    Engine::Handle<Engine::Object> _goLockedVisuals;
    // Added to the loading place to get the spot where a removed ingredient is shown.
    Engine::Vector3 _ingredientChangeOffset{0};
    Engine::ChildList<ManagerPointView> _managerWaypoints;
    // Workers appear in the order of this list. A count above its size shows no more than the list
    // holds.
    Engine::ChildList<FisherView> _fisherViews;

    /// Null while the point is locked.
    FeaturesLogic::ProductionPointLogic* _productionPointLogic = nullptr;
    // Empty until both the point and its manager are unlocked.
    Engine::Handle<ManagerView> _managerView;

    // Lists the fields set up in the scene; what `Init` and the refresh fill in while running is
    // left out.
    NERILO_FIELDS(ProductionPointView, LevelActor, _productionPointId, _worldSpaceInteractive, _pivotTransportPoint,
                  _pivotManagerPoint, _goUnlockedVisuals, _goLockedVisuals, _ingredientChangeOffset, _managerWaypoints,
                  _fisherViews)
};

} // namespace Game::FeaturesView
