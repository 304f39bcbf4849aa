#pragma once

#include "ui/on_scene/widget_on_scene_base.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine
namespace Game::FeaturesLogic {
class DynamicIngredientsContainerSingleLogic;
}

namespace Ui {

/// An ingredient's icon and amount over whoever carries it. It hides while there is none.
class WidgetTransportingIngredientSingleBase : public WidgetOnSceneLockedOnTransformBase {
protected:
    void SetResourceId(const std::string& resourceId);
    void RefreshValue(double value);

private:
    Engine::Handle<Engine::Image> _imageResourceIcon;
    Engine::Handle<Engine::Label> _labelValue;
    std::string _resourceId;

    NERILO_FIELDS(WidgetTransportingIngredientSingleBase, WidgetOnSceneLockedOnTransformBase, _imageResourceIcon,
                  _labelValue)
};

/// Shows the cargo of a carrier or a vehicle.
class WidgetTransportingIngredientsSingleContainer final : public WidgetTransportingIngredientSingleBase {
public:
    void BuildView(Engine::Transform& target, Game::FeaturesLogic::DynamicIngredientsContainerSingleLogic& cargo);

    NERILO_FIELDS(WidgetTransportingIngredientsSingleContainer, WidgetTransportingIngredientSingleBase)
};

} // namespace Ui
