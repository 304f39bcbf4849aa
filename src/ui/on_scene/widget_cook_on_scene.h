#pragma once

#include "ui/on_scene/widget_on_scene_base.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine
namespace Game::FeaturesLogic {
class CookLogic;
}

namespace Ui {

/// The badge over a cook: the ingredient that is missing, or how far the dish and the takeaway order have come.
class WidgetCookOnScene final : public WidgetOnSceneLockedOnTransformBase {
public:
    void BuildView(int cookIndex);

private:
    void CustomUninit() override;
    void RefreshState();
    void RefreshTakeawayOrder();
    void ShowMissingIngredient();
    void DrawAttention();
    void RefreshCookFill();

    Engine::Handle<Engine::Object> _goNoResourceState;
    Engine::Handle<Engine::Object> _goCookingState;
    Engine::Handle<Engine::Object> _goTakeawayOrderState;
    Engine::Handle<Engine::Image> _imageRequiredResourceIcon;
    Engine::Handle<Engine::Transform> _pivotRequiredResourceScale;
    Engine::Handle<Engine::Image> _imageCookFill;
    Engine::Handle<Engine::Image> _imageTakeawayOrderFill;
    Engine::Handle<Engine::Label> _labelTakeawayOrderProgress;

    Game::FeaturesLogic::CookLogic* _cookLogic = nullptr;
    /// How many more of the cook's tries at the fridge pass without an animation.
    int _eventsForAnimation = 0;

    NERILO_FIELDS(WidgetCookOnScene, WidgetOnSceneLockedOnTransformBase, _goNoResourceState, _goCookingState,
                  _goTakeawayOrderState, _imageRequiredResourceIcon, _pivotRequiredResourceScale, _imageCookFill,
                  _imageTakeawayOrderFill, _labelTakeawayOrderProgress)
};

} // namespace Ui
