/*
 * Set up in two steps: `BuildView` stores only the hint's action, then `SetData` supplies the
 * quest and creates everything visible. `RefreshView` and the claim handler work on that quest, so
 * neither may run before `SetData` or after `CustomUninit`.
 */
#pragma once

#include "ui/framework/widget_game_base.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Game::FeaturesLogic {
class DailyTasksLogicManager;
class IQuestLogicProcessor;
} // namespace Game::FeaturesLogic

namespace Ui {

class WidgetButton;
class WidgetProgressBar;

/// One daily task with its progress and its prizes.
class WidgetDailyTask final : public WidgetGameBase {
public:
    // The action must not be empty, because the hint's click calls it unchecked, and an empty
    // `std::function` throws.
    void BuildView(std::function<void()> onShowHintClicked) { _onShowHintClicked = std::move(onShowHintClicked); }
    /// Once in each use.
    void SetData(std::shared_ptr<Game::FeaturesLogic::IQuestLogicProcessor> questLogicProcessor);

private:
    void CustomUninit() override;
    void BuildButtons();
    void RefreshView();
    void HandleShowHintClicked() const { _onShowHintClicked(); }
    void HandleClaimClicked();

    // Null until `SetData` injects it.
    Game::FeaturesLogic::DailyTasksLogicManager* _dailyTasksLogicManager = nullptr;

    Engine::Handle<WidgetButton> _widgetButtonClaimReward;
    Engine::Handle<WidgetButton> _widgetButtonShowTask;
    Engine::Handle<WidgetProgressBar> _widgetProgressBar;
    Engine::Handle<Engine::Label> _labelTaskDescription;
    Engine::Handle<Engine::Object> _goQuestCompleted;
    Engine::Handle<Engine::Transform> _containerRewards;
    Engine::Handle<Engine::Image> _imageIconQuest;

    std::function<void()> _onShowHintClicked;
    // Shared with the quest's other holders; null outside the span from `SetData` to
    // `CustomUninit`.
    std::shared_ptr<Game::FeaturesLogic::IQuestLogicProcessor> _questLogicProcessor;

    NERILO_FIELDS(WidgetDailyTask, WidgetGameBase, _widgetButtonClaimReward, _widgetButtonShowTask, _widgetProgressBar,
                  _labelTaskDescription, _goQuestCompleted, _containerRewards, _imageIconQuest)
};

} // namespace Ui
