#pragma once

#include "engine/base/ordered_map.h"
#include "ui/on_scene/widget_on_scene_base.h"

namespace Engine {
class Image;
}
namespace Game::FeaturesLogic {
class WarehouseLogicManager;
}

namespace Ui {

/// The icon of an ingredient that runs short.
class WidgetProblemIngredientResource final : public WidgetGameBase {
public:
    void BuildView(const std::string& resourceId);

private:
    Engine::Handle<Engine::Image> _imageResourceIcon;

    NERILO_FIELDS(WidgetProblemIngredientResource, WidgetGameBase, _imageResourceIcon)
};

/// The badge over the warehouse, which shows while any ingredient runs short.
class WidgetWarehouseOnScene final : public WidgetOnSceneLockedOnPositionBase {
public:
    void BuildView();

private:
    void CustomUninit() override;
    void HandleWarehouseResourceChanged();

    Game::FeaturesLogic::WarehouseLogicManager* _warehouseLogic = nullptr;
    Engine::Handle<Engine::Object> _containerProblemIngredientResources;
    Engine::OrderedMap<std::string, Engine::Handle<WidgetProblemIngredientResource>> _activeProblemWidgets;

    NERILO_FIELDS(WidgetWarehouseOnScene, WidgetOnSceneLockedOnPositionBase, _containerProblemIngredientResources)
};

} // namespace Ui
