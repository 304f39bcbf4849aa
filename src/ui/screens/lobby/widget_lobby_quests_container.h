/*
 * Declares the quest panel, whose rows are created at run time and whose other parts are handles
 * to existing objects. BuildView injects the two managers and subscribes; the private methods then
 * react to reputation, quest and currency events. One state value decides which part of the panel
 * is visible.
 */
#pragma once

#include "ui/framework/widget_game_base.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Game::FeaturesLogic {
class GlobalLevelLogicManager;
class ReputationLevelLogicManager;
} // namespace Game::FeaturesLogic

namespace Ui {

class WidgetButton;
class WidgetQuest;
class WidgetUpgradeGlobalLevel;
class WidgetUpgradeReputationLevel;

// Quests shows the rows and ReputationLevel the prize; Transition lies between them and blocks
// input.
enum class ReputationLevelWidgetState { Quests, Transition, ReputationLevel };

/// The lobby's reputation level with its open quests, which give way to the level's prize once all are claimed; and the
/// way to the map.
class WidgetLobbyQuestsContainer final : public WidgetGameBase {
public:
    void BuildView();

    // The row handles are replaced whenever the reputation level changes, so callers should fetch
    // them again and not keep copies.
    const std::vector<Engine::Handle<WidgetQuest>>& WidgetQuests() const { return _widgetQuests; }

private:
    void CustomUninit() override;
    void HandleUpgradeGlobalLevelClicked();
    void HandleReputationLevelChanged();
    void RecreateQuestsWidgets();
    void RefreshQuestWidgetsImmediate();
    // Used after a claim, so that the claimed row is not refilled at once.
    void RefreshQuestWidgetsDelayed();
    void RefreshMapWarningIcon();
    void RefreshView();
    void RefreshPanel();
    // The one place that writes the state after construction, so the field and the visible objects
    // change together.
    void SetPanelState(ReputationLevelWidgetState state);

    // Not owned, and null until BuildView injects it, as is the pointer below.
    Game::FeaturesLogic::ReputationLevelLogicManager* _reputation = nullptr;
    Game::FeaturesLogic::GlobalLevelLogicManager* _globalLevels = nullptr;

    Engine::Handle<Engine::Transform> _containerQuests;
    Engine::Handle<Engine::Object> _goInputBlocker;
    Engine::Handle<WidgetUpgradeReputationLevel> _widgetUpgradeReputationLevel;
    Engine::Handle<Engine::Object> _pivotReputationLevelProgress;
    Engine::Handle<Engine::Image> _imageReputationProgressFill;
    Engine::Handle<Engine::Label> _labelReputationLevel;
    Engine::Handle<Engine::Label> _labelCompletedQuests;
    Engine::Handle<Engine::Label> _labelVisitorsPerMinute;
    Engine::Handle<Engine::Image> _imageReputationLevelReward;
    Engine::Handle<WidgetUpgradeGlobalLevel> _widgetUpgradeGlobalLevel;
    Engine::Handle<Engine::Label> _labelGlobalLevel;
    Engine::Handle<WidgetButton> _widgetButtonMap;
    Engine::Handle<Engine::Image> _imageMapWarningIcon;

    // Holds no rows before BuildView, and a fixed number after it; rows without a quest are
    // hidden, not removed.
    std::vector<Engine::Handle<WidgetQuest>> _widgetQuests;
    ReputationLevelWidgetState _reputationLevelWidgetState = ReputationLevelWidgetState::Quests;

    // The rows and the panel state are left out, because they are set at run time.
    NERILO_FIELDS(WidgetLobbyQuestsContainer, WidgetGameBase, _containerQuests, _goInputBlocker,
                  _widgetUpgradeReputationLevel, _pivotReputationLevelProgress, _imageReputationProgressFill,
                  _labelReputationLevel, _labelCompletedQuests, _labelVisitorsPerMinute, _imageReputationLevelReward,
                  _widgetUpgradeGlobalLevel, _labelGlobalLevel, _widgetButtonMap, _imageMapWarningIcon)
};

} // namespace Ui
