#pragma once

#include "engine/assets/assets.h"
#include "ui/framework/widget_game_base.h"

namespace AppSystems {
class IGamePartContext;
}

namespace Engine {
class Image;
class Label;
struct Sprite;
} // namespace Engine

namespace Game::FeaturesLogic {
class CurrenciesLogicManager;
class GlobalLevelLogicManager;
class ReputationLevelLogicManager;
} // namespace Game::FeaturesLogic

namespace Ui {

class WidgetButton;
class WidgetProgressBar;

/// "12/min": how many guests come at that reputation on the present map.
std::string VisitorsPerMinuteText(const AppSystems::LocalizationManager& localization, int reputationLevel);
/// The first of the prizes for leaving the present level, which must not be the top one.
Engine::Asset<Engine::Sprite>
NextReputationRewardIcon(const Game::FeaturesLogic::ReputationLevelLogicManager& reputation);

/// Offers the next reputation level, with its prize and the guests that it brings.
class WidgetUpgradeReputationLevel final : public WidgetGameBase {
public:
    void BuildView();

private:
    void RefreshView();
    void HandleUpgradeReputationLevelClicked();

    Game::FeaturesLogic::ReputationLevelLogicManager* _reputation = nullptr;

    Engine::Handle<Engine::Label> _labelVisitorsCurrent;
    Engine::Handle<Engine::Label> _labelVisitorsNext;
    Engine::Handle<Engine::Label> _labelNewReputationLevelNumber;
    Engine::Handle<Engine::Image> _imageRewardIcon;
    Engine::Handle<WidgetButton> _widgetButtonUpgradeLevel;

    NERILO_FIELDS(WidgetUpgradeReputationLevel, WidgetGameBase, _labelVisitorsCurrent, _labelVisitorsNext,
                  _labelNewReputationLevelNumber, _imageRewardIcon, _widgetButtonUpgradeLevel)
};

/// How much of the next map's price has been saved up; shown at the top reputation.
class WidgetUpgradeGlobalLevel final : public WidgetGameBase {
public:
    void BuildView();

private:
    void RefreshView();

    Game::FeaturesLogic::CurrenciesLogicManager* _currencies = nullptr;
    Game::FeaturesLogic::GlobalLevelLogicManager* _globalLevels = nullptr;
    AppSystems::IGamePartContext* _gamePartContext = nullptr;

    Engine::Handle<WidgetButton> _widgetButtonMap;
    Engine::Handle<WidgetProgressBar> _widgetProgressGlobalLevel;

    NERILO_FIELDS(WidgetUpgradeGlobalLevel, WidgetGameBase, _widgetButtonMap, _widgetProgressGlobalLevel)
};

} // namespace Ui
