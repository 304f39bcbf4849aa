/*
 * Connects the scene's production point views with the points of the current level and passes
 * their clicks on as one event that carries the point's id. `Init` sets up or hides every view
 * before it bakes the navigation surfaces, and an unlock refreshes its view and bakes them again.
 */
#include "view/production/production_points_view_controller.h"

#include "core/events/subscribe_aggregator.h"
#include "core/injection/dependency_scope.h"
#include "definitions/constants_defs.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "logic/production/production_points_logic_manager.h"
#include "tutorial/hard_tutorial_aggregator.h"
#include "view/world/main_level_scene_installer.h"

namespace Game::FeaturesView {

using namespace Definitions;

void ProductionPointsViewController::Init() {
    Core::DependencyScope::Game().Inject(_installer, _points, _subscriptions, _tutorialTargets);
    for (const auto& view : _installer->ProductionPointViews()) {
        if (_points->IsProductionPointAvailableOnCurrentLevel(view->Id())) {
            SetUp(*view);
        } else {
            view->GetObject().SetActive(false);
        }
    }
    _subscriptions->ListenGameEvent(_points->OnProductionPointUnlocked, this,
                                    &ProductionPointsViewController::HandleProductionPointUnlocked);
    // Comes after the loop, so that the surfaces are baked with the objects already shown or
    // hidden.
    BakeNavMesh();
}

void ProductionPointsViewController::Uninit() {
    _tutorialTargets->Unbind(this);
    _subscriptions->ClearSubscriptions();
    UninitAll(_productionPointViews);
}

void ProductionPointsViewController::SetUp(ProductionPointView& view) {
    _productionPointViews[view.Id()] = &view;
    // The id is copied into the callback, so a click does not have to ask the view for it.
    view.Init([this, id = view.Id()] { OnProductionPointClicked.Invoke(id); });
    if (view.Id() == HardTutorialConstants::ProductionPointIdSalmon) {
        _tutorialTargets->Bind(this, view.GetTransform(), HardTutorialElements::TransformFirstIsland, false);
    }
}

void ProductionPointsViewController::HandleProductionPointUnlocked(const std::string& id) {
    // The map holds only the points set up for this level, and `at` throws for another id. The
    // refresh goes before the bake, which has to find the new visuals in place.
    _productionPointViews.at(id)->RefreshProductionPointView();
    BakeNavMesh();
}

void ProductionPointsViewController::BakeNavMesh() {
    _installer->WaterSurface().Rebake();
    _installer->ProductionPointsSurface().Rebake();
}

} // namespace Game::FeaturesView
