/*
 * Switches between the restaurant's layouts and rebakes its navigation mesh, each on its own, so a
 * caller who wants both has to make two calls.
 */
#include "view/restaurant/restaurant_view.h"

#include "engine/navigation/nav_mesh_surface.h"
#include "engine/scene/component_registry.h"
#include "view/world/world_space_interactive.h"

namespace Game::FeaturesView {

NERILO_REGISTER_COMPONENT(CookPlaceView)
NERILO_REGISTER_COMPONENT(RestaurantConfigurationView)
NERILO_REGISTER_COMPONENT(RestaurantView)

void RestaurantView::ShowConfiguration(const RestaurantConfigurationView& layout) {
    // Layouts are matched by address, so one that is not in the list leaves them all switched off.
    for (const auto& container : _configurations) {
        container.ConfigurationView->GetObject().SetActive(container.ConfigurationView == &layout);
    }
}

void RestaurantView::BakeNavMesh() {
    _navMeshSurface->Rebake();
}

} // namespace Game::FeaturesView
