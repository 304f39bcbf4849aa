#pragma once

#include "ui/on_scene/widget_on_scene_base.h"

namespace Engine {
class Image;
}
namespace Game::FeaturesLogic {
class RestaurantLogicManager;
}

namespace Ui {

/// The bubble over a guest who waits: the dish, in a ring that runs down with the time left for a tip.
class WidgetVisitorOnScene final : public WidgetOnSceneLockedOnTransformBase {
public:
    void BuildView(int visitorIndex);

private:
    void CustomUninit() override;
    void HandleOrderStateChanged(int orderId);
    void TryFindOrder();
    bool IsWaitingForDish() const;
    void RefreshView();
    void RefreshTips();

    Game::FeaturesLogic::RestaurantLogicManager* _restaurantLogic = nullptr;
    Engine::Handle<Engine::Transform> _pivotAnimatedTransform;
    Engine::Handle<Engine::Image> _imageOrderDishIcon;
    Engine::Handle<Engine::Object> _goTipsFillActive;
    Engine::Handle<Engine::Image> _imageWaitFill;
    int _visitorIndex = 0;
    int _orderId = -1;

    NERILO_FIELDS(WidgetVisitorOnScene, WidgetOnSceneLockedOnTransformBase, _pivotAnimatedTransform,
                  _imageOrderDishIcon, _goTipsFillActive, _imageWaitFill)
};

} // namespace Ui
