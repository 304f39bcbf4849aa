#pragma once

#include "engine/assets/assets.h"
#include "ui/on_scene/widget_on_scene_base.h"

namespace Engine {
class Image;
class Label;
struct Sprite;
} // namespace Engine
namespace Game::FeaturesLogic {
class ProductionPointLogic;
class ProductionPointsLogicManager;
} // namespace Game::FeaturesLogic

namespace Ui {

class GrayscaleEffectBase;
class WidgetUpgradeButton;

/// The sign over a production point: why it is locked, the button that unlocks it, or its cycle and its stock.
class WidgetProductionPointOnScene final : public WidgetOnSceneLockedOnTransformBase {
public:
    void BuildView(Engine::Transform& productionPointTransform, const std::string& productionPointId);

private:
    void CustomUninit() override;
    void BuildUnlockButton();
    void ShowNameAndResource();
    void RefreshLogic();
    void RefreshView();
    void RefreshButtonActiveState();
    void RefreshCycle();
    void HandleUnlockClick();
    void HandleIngredientAdded();

    Game::FeaturesLogic::ProductionPointsLogicManager* _productionPointsLogic = nullptr;
    /// Those that end when the point is unlocked.
    Core::Owned<Core::GameSubscribeAggregator> _subscribeAggregatorUnlock;

    Engine::Handle<Engine::Object> _goLockedState;
    Engine::Handle<Engine::Object> _goAvailableToUnlockState;
    Engine::Handle<Engine::Object> _goUnlockedState;
    Engine::Handle<WidgetUpgradeButton> _widgetButtonUnlock;
    Engine::Handle<Engine::Label> _labelNameLocked;
    Engine::Handle<Engine::Label> _labelLockReason;
    Engine::Handle<Engine::Image> _imageResourceIconLocked;
    Engine::Handle<Engine::Label> _labelName;
    Engine::Handle<Engine::Image> _imageResourceIconProduction;
    Engine::Handle<Engine::Image> _imageFillProgress;
    /// While it produces, and while it stands still.
    std::vector<Engine::Color> _fillColors;
    Engine::Handle<Engine::Label> _labelStorageValue;
    Engine::Handle<Engine::Object> _goFull;

    std::string _productionPointId;
    /// Null while the point is locked.
    Game::FeaturesLogic::ProductionPointLogic* _productionPointLogic = nullptr;
    Engine::Asset<Engine::Sprite> _resourceIcon;
    std::vector<Engine::Handle<GrayscaleEffectBase>> _grayscaleEffects;

    NERILO_FIELDS(WidgetProductionPointOnScene, WidgetOnSceneLockedOnTransformBase, _goLockedState,
                  _goAvailableToUnlockState, _goUnlockedState, _widgetButtonUnlock, _labelNameLocked, _labelLockReason,
                  _imageResourceIconLocked, _labelName, _imageResourceIconProduction, _imageFillProgress, _fillColors,
                  _labelStorageValue, _goFull)
};

} // namespace Ui
