/*
 * Gives the level's controllers one typed way to the objects of the loaded scene. Some handles are
 * stored in the scene with this component, and the others are filled by a search when it is
 * created. Controllers resolve it from the Game scope and take references from it; the scene owns
 * the objects, so a reference mustn't outlive it.
 */
#pragma once

#include "engine/base/handle.h"
#include "engine/scene/component.h"

#include <vector>

namespace Engine {
class NavMeshSurface;
}

namespace Game::FeaturesView {

// Declared and not included, which keeps the views' headers out of this one. Code that uses a view
// must include its header itself.
class CameraSettingsProvider;
class EnvironmentView;
class ProductionPointView;
class RestaurantView;
class TransportHubsView;
class WarehouseView;
class WaypointsHolder;
class WorldSpaceInteractive;

/// The level scene's fixed objects. It is bound in the Game scope while the scene is loaded. Asking for a view that
/// the scene lacks throws.
class MainLevelSceneInstaller final : public Engine::Component {
public:
    CameraSettingsProvider& MainMapCameraSettingsProvider() const { return *_mainMapCameraSettingsProvider; }
    WorldSpaceInteractive& MainPlaneInteractive() const { return *_mainPlaneInteractive; }
    Engine::NavMeshSurface& WaterSurface() const { return *_waterSurface; }
    Engine::NavMeshSurface& ProductionPointsSurface() const { return *_productionPointsSurface; }

    // The type is written with its namespace because, inside the class, the accessor of the same
    // name hides it.
    FeaturesView::RestaurantView& RestaurantView() const { return *_restaurantView; }
    // A scene without production points gives an empty list here, not an exception.
    const std::vector<Engine::Handle<ProductionPointView>>& ProductionPointViews() const {
        return _productionPointViews;
    }
    FeaturesView::WarehouseView& WarehouseView() const { return *_warehouseView; }
    FeaturesView::WaypointsHolder& WaypointsHolder() const { return *_waypointsHolder; }
    FeaturesView::TransportHubsView& TransportHubsView() const { return *_transportHubsView; }
    FeaturesView::EnvironmentView& EnvironmentView() const { return *_environmentView; }

private:
    void OnCreated() override;
    void OnDestroyed() override;

    // These four are listed in NERILO_FIELDS, so they come from the scene's data.
    Engine::Handle<CameraSettingsProvider> _mainMapCameraSettingsProvider;
    Engine::Handle<WorldSpaceInteractive> _mainPlaneInteractive;
    Engine::Handle<Engine::NavMeshSurface> _waterSurface;
    Engine::Handle<Engine::NavMeshSurface> _productionPointsSurface;

    // From here on the handles are filled in OnCreated and are empty before it, so they aren't
    // listed as fields.
    Engine::Handle<FeaturesView::RestaurantView> _restaurantView;
    std::vector<Engine::Handle<ProductionPointView>> _productionPointViews;
    Engine::Handle<FeaturesView::WarehouseView> _warehouseView;
    Engine::Handle<FeaturesView::WaypointsHolder> _waypointsHolder;
    Engine::Handle<FeaturesView::TransportHubsView> _transportHubsView;
    Engine::Handle<FeaturesView::EnvironmentView> _environmentView;

    NERILO_FIELDS(MainLevelSceneInstaller, Engine::Component, _mainMapCameraSettingsProvider, _mainPlaneInteractive,
                  _waterSurface, _productionPointsSurface)
};

} // namespace Game::FeaturesView
