#pragma once

#include "engine/base/event.h"
#include "ui/dialogs/dialog_lobby_base.h"

namespace Engine {
class Button;
class Image;
class Label;
} // namespace Engine
namespace Game::FeaturesLogic {
class ProductionPointsLogicManager;
}

namespace Ui {

class WidgetManagerCard;
class WidgetProductionPointStat;
class WidgetProgressBar;

/// The sheet of an unlocked island: its storage, its three stats and its manager.
class DialogUpgradeProductionPoint final : public DialogLobbyBase {
public:
    /// An arrow only names the neighbouring island to `onArrowClicked`, which is expected to call `SetData`.
    void BuildView(const std::string& productionPointId, std::function<void(const std::string&)> onArrowClicked);
    /// Turns the open sheet to another unlocked island.
    void SetData(std::string productionPointId);
    void RefreshView();

private:
    void ShowManager();

    Game::FeaturesLogic::ProductionPointsLogicManager* _productionPointsLogicManager = nullptr;

    Engine::Handle<WidgetButton> _widgetButtonClose;
    Engine::Handle<Engine::Image> _imageResourceIcon;
    Engine::Handle<Engine::Label> _labelProductionPointName;
    Engine::Handle<WidgetProgressBar> _widgetStorageProgress;
    Engine::Handle<Engine::Image> _imageStorageResource;
    Engine::Handle<WidgetProductionPointStat> _widgetCycleDurationStat;
    Engine::Handle<WidgetProductionPointStat> _widgetProductionCountStat;
    Engine::Handle<WidgetProductionPointStat> _widgetStorageCapacityStat;
    Engine::Handle<Engine::Button> _buttonShowPrev;
    Engine::Handle<Engine::Button> _buttonShowNext;
    Engine::Handle<WidgetManagerCard> _widgetManagerCard;

    std::string _productionPointId;
    Engine::Subscription _storageSubscription;
    Engine::Subscription _statSubscription;

    NERILO_FIELDS(DialogUpgradeProductionPoint, DialogLobbyBase, _widgetButtonClose, _imageResourceIcon,
                  _labelProductionPointName, _widgetStorageProgress, _imageStorageResource, _widgetCycleDurationStat,
                  _widgetProductionCountStat, _widgetStorageCapacityStat, _buttonShowPrev, _buttonShowNext,
                  _widgetManagerCard)
};

} // namespace Ui
