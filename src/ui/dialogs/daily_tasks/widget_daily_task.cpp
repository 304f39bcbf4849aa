/*
 * Shows one quest and lets the player claim it or ask for a hint. `SetData` takes the processor,
 * builds the inner views and the prizes, and subscribes; from then on `RefreshView` derives
 * everything that changes from the processor's state. A claim goes through the manager's quests
 * and then opens the loot boxes.
 */
#include "ui/dialogs/daily_tasks/widget_daily_task.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "generated/labels_map.h"
#include "logic/daily_tasks/daily_tasks_logic_manager.h"
#include "logic/rewards/rewards_helper.h"
#include "services/game_state/game_state_controller.h"
#include "ui/dialogs/rewards/widget_reward_icon_label.h"
#include "ui/framework/view_support.h"
#include "ui/kit/buttons/widget_button.h"
#include "ui/kit/preloaded_sprite.h"
#include "ui/kit/widgets/widget_progress_bar.h"
#include "ui/labels/labels_helper.h"
#include "ui/labels/ui_helper.h"
#include "view/loot_boxes/loot_boxes_view_controller.h"

namespace Ui {

using namespace Game::FeaturesLogic;

NERILO_REGISTER_COMPONENT(WidgetDailyTask)

void WidgetDailyTask::SetData(std::shared_ptr<IQuestLogicProcessor> questLogicProcessor) {
    auto& scope = Core::DependencyScope::Game();
    scope.Inject(_dailyTasksLogicManager);
    const auto& gameState = scope.Resolve<AppSystems::IGameStateController>();
    _questLogicProcessor = std::move(questLogicProcessor);
    IQuestLogicProcessor& task = *_questLogicProcessor;

    _labelTaskDescription->SetText(LabelsHelper::GetQuestDescription(gameState, *Localization, task));
    // Both buttons and the bar must be built before `RefreshView` sets their state.
    BuildButtons();
    _viewBuilder->AddInnerView(this, _widgetProgressBar);
    const std::string icon = UiHelper::GetQuestIconResource(gameState, task.QuestTriggerBaseDef());
    _imageIconQuest->SetSprite(PreloadedSprite(icon));

    // Clears this widget's earlier subscriptions, so one added above this line would be lost.
    _subscribeAggregator->ClearSubscriptions();
    _subscribeAggregator->ListenGameEvent(task.OnQuestValueChanged, [this] { RefreshView(); });
    // Raised by the whole set of quests, not just this one. That does no harm, since `RefreshView`
    // reads only its own task.
    _subscribeAggregator->ListenGameEvent(_dailyTasksLogicManager->Quests().OnQuestCollected,
                                          [this] { RefreshView(); });
    // The task's id must be among the current definitions, which hold the prizes; the processor is
    // not asked for them.
    for (const auto& reward : _dailyTasksLogicManager->CurrentQuestDefs().at(task.Id()).Rewards) {
        _viewBuilder->CreateRewardIconLabel_DailyTasks(this, *_containerRewards,
                                                       RewardsHelper::ConvertToRewardInfo(*reward));
    }
    RefreshView();
}

void WidgetDailyTask::CustomUninit() {
    // Gives up this widget's share of the processor, so a pooled instance does not keep an old
    // quest alive.
    _questLogicProcessor.reset();
    WidgetGameBase::CustomUninit();
}

void WidgetDailyTask::BuildButtons() {
    _viewBuilder->AddInnerView(this, _widgetButtonClaimReward,
                               ButtonConfig::CreateNoSpriteChange()
                                   .SetLocalization(Generated::LabelsMap::LootBox_Claim)
                                   .SetActiveClick([this] { HandleClaimClicked(); }));
    _viewBuilder->AddInnerView(
        this, _widgetButtonShowTask,
        ButtonConfig::CreateNoSpriteChange().SetLocalization(Generated::LabelsMap::ShowHint).SetActiveClick([this] {
            HandleShowHintClicked();
        }));
}

void WidgetDailyTask::RefreshView() {
    const IQuestLogicProcessor& task = *_questLogicProcessor;
    // Exactly one of three looks results. Not completed: the hint button. Completed but not
    // collected: the claim button with its marker. Completed and collected: only the completed
    // sign.
    const bool claimable = task.IsCompleted() && !task.IsCollected();

    _widgetButtonShowTask->GetObject().SetActive(!task.IsCompleted());
    _widgetButtonClaimReward->GetObject().SetActive(claimable);
    _widgetButtonClaimReward->SetMarker(claimable);
    _goQuestCompleted->SetActive(task.IsCollected());
    // The bar gets a fraction from 0 to 1, while the text is made from the task itself.
    _widgetProgressBar->SetData(task.GetProgress01(), LabelsHelper::GetClampedQuestProgressString(*Localization, task));
}

void WidgetDailyTask::HandleClaimClicked() {
    // Guards the claim itself, whatever the button's state.
    if (_questLogicProcessor->IsCompleted()) {
        _dailyTasksLogicManager->Quests().TryCollectQuest(_questLogicProcessor->Id());
        Core::DependencyScope::Game().Resolve<Game::FeaturesView::LootBoxesViewController>().OpenDelayed();
        // Comes last, so that a collection reported during `TryCollectQuest` still reaches
        // `RefreshView` and hides the claim button. After that the widget follows its task no
        // more.
        _subscribeAggregator->ClearSubscriptions();
    }
}

} // namespace Ui
