/*
 * Declares the map widget for a single global level. Its handles and anchor positions are listed
 * in NERILO_FIELDS, while the managers and the level index are set in BuildView, which therefore
 * has to run before any other method here is of use. The level's state is not stored but worked
 * out from the index and the level manager.
 */
#pragma once

#include "engine/base/math.h"
#include "ui/framework/widget_game_base.h"

namespace AppSystems {
class IGamePartContext;
}

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Game::FeaturesLogic {
class CurrenciesLogicManager;
class GlobalLevelLogicManager;
} // namespace Game::FeaturesLogic

namespace Ui {

class WidgetButton;

/// One level on the map: completed, current, next (and for sale) or locked, with a card of what it brings.
class WidgetGlobalLevelOnMap final : public WidgetGameBase {
public:
    void BuildView(int levelIndex);

private:
    void CustomUninit() override;
    void BuildButtons();
    // True for the level on sale; false for all levels once the maximum is reached.
    bool IsNext() const;
    // True for levels beyond the next one.
    bool IsLocked() const;
    void RefreshView();
    void RefreshMoneyProgress();
    void HandleUnlockClicked();
    void HandleInfoClicked();

    // These three are null until BuildView injects them.
    Game::FeaturesLogic::GlobalLevelLogicManager* _globalLevels = nullptr;
    Game::FeaturesLogic::CurrenciesLogicManager* _currencies = nullptr;
    AppSystems::IGamePartContext* _gamePartContext = nullptr;

    Engine::Handle<Engine::Object> _goStateLocked;
    // Active for the current level and those before it; _goCurrent and _goCompleted tell the two
    // apart.
    Engine::Handle<Engine::Object> _goStateCurrentAndCompleted;
    Engine::Handle<Engine::Object> _goStateNext;
    Engine::Handle<Engine::Object> _goCurrent;
    Engine::Handle<Engine::Object> _goCompleted;
    // The card of novelties, hidden by BuildView until an info button is clicked.
    Engine::Handle<Engine::Object> _goNewFeatures;
    Engine::Handle<Engine::Image> _imageIslandLocked;
    Engine::Handle<Engine::Image> _imageIsland;
    Engine::Vector2 _newFeaturesAnchorPosNext{0};
    Engine::Vector2 _newFeaturesAnchorPosLocked{0};
    Engine::Handle<Engine::Image> _imageMoneyProgress;
    Engine::Handle<Engine::Label> _labelMoneyProgress;
    Engine::Handle<Engine::Transform> _containerNewFeatures;
    // A list, since the same name is written to several labels; likewise for the index.
    std::vector<Engine::Handle<Engine::Label>> _labelsIslandName;
    std::vector<Engine::Handle<Engine::Label>> _labelsLevelIndex;
    Engine::Handle<WidgetButton> _widgetButtonUnlock;
    Engine::Handle<WidgetButton> _widgetButtonInfo;
    Engine::Handle<WidgetButton> _widgetButtonInfoLocked;

    // Counted from 1, as the map dialog passes it.
    int _levelIndex = 0;

    NERILO_FIELDS(WidgetGlobalLevelOnMap, WidgetGameBase, _goStateLocked, _goStateCurrentAndCompleted, _goStateNext,
                  _goCurrent, _goCompleted, _goNewFeatures, _imageIslandLocked, _imageIsland, _newFeaturesAnchorPosNext,
                  _newFeaturesAnchorPosLocked, _imageMoneyProgress, _labelMoneyProgress, _containerNewFeatures,
                  _labelsIslandName, _labelsLevelIndex, _widgetButtonUnlock, _widgetButtonInfo, _widgetButtonInfoLocked)
};

} // namespace Ui
