/*
 * Collects the level scene's views when the component is created, and offers itself through the
 * Game scope until it is destroyed.
 */
#include "view/world/main_level_scene_installer.h"

#include "core/injection/dependency_scope.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scenes.h"
#include "view/camera/camera_settings_provider.h"
#include "view/production/production_point_view.h"
#include "view/restaurant/restaurant_view.h"
#include "view/transport/transport_hubs_view.h"
#include "view/transport/warehouse_view.h"
#include "view/transport/waypoints_holder.h"
#include "view/world/environment_view.h"
#include "view/world/world_space_interactive.h"

namespace Game::FeaturesView {

namespace {

// The handle's own type decides what is searched for, so a new view needs just a handle and one
// more call.
template <typename View>
void Find(Engine::Handle<View>& view) {
    view = Engine::Scenes::FindOfType<View>();
}

} // namespace

void MainLevelSceneInstaller::OnCreated() {
    Core::DependencyScope::Game().Bind(this);
    Find(_restaurantView);
    // Production points are the one kind with several views in a scene, so all of them are
    // gathered, in the order that the search gives.
    std::ranges::copy(Engine::Scenes::FindAllOfType<ProductionPointView>(), std::back_inserter(_productionPointViews));
    Find(_warehouseView);
    Find(_waypointsHolder);
    Find(_transportHubsView);
    Find(_environmentView);
}

void MainLevelSceneInstaller::OnDestroyed() {
    // Ends the binding with the scene, so that the scope doesn't keep a component that is gone.
    Core::DependencyScope::Game().Unbind<MainLevelSceneInstaller>();
}

NERILO_REGISTER_COMPONENT(MainLevelSceneInstaller)

} // namespace Game::FeaturesView
