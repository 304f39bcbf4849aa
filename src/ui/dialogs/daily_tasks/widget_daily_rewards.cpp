/*
 * A row of chests, each of which knows only its index and asks the daily tasks manager for its
 * state. A tap tries to collect; if that succeeds, the chest redraws itself and the loot boxes are
 * opened. When all quests are collected, the row redraws every chest, since one may have become
 * ready.
 */
#include "ui/dialogs/daily_tasks/widget_daily_rewards.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "generated/labels_map.h"
#include "logic/daily_tasks/daily_tasks_logic_manager.h"
#include "ui/framework/view_support.h"
#include "ui/kit/input/input_receiver.h"
#include "view/loot_boxes/loot_boxes_view_controller.h"

namespace Ui {

using Core::DependencyScope;

namespace {

constexpr float CollectedChestAlpha = 0.35f;

}

NERILO_REGISTER_COMPONENT(WidgetDailyChest)
NERILO_REGISTER_COMPONENT(WidgetDailyRewards)

void WidgetDailyChest::BuildView(int chestIndex) {
    DependencyScope::Game().Inject(_dailyTasksLogicManager);
    _chestIndex = chestIndex;
    _subscribeAggregator->ListenGameEvent(_inputReceiver->OnPointerClickEvent, [this] { HandleClick(); });
    // Indices start at 0 and days at 1, so chest 0 is labelled as day 1.
    _labelDayNumber->SetText(Localization->GetLabelFormat(Generated::LabelsMap::WidgetTask_Day, chestIndex + 1));
    RefreshView();
}

void WidgetDailyChest::RefreshView() {
    const bool collected = _dailyTasksLogicManager->GetDailyTaskRewardCollected(_chestIndex);
    // A collected chest is never ready, even if it still counts as unlocked, so glow and check
    // mark exclude each other.
    const bool ready = !collected && _dailyTasksLogicManager->GetDailyTaskRewardUnlocked(_chestIndex);

    _imageChest->SetAlpha(collected ? CollectedChestAlpha : 1);
    _imageRoot->SetColor(collected || ready ? _colorCollected : _colorDefault);
    _goCheckMark->SetActive(collected);
    _goGlow->SetActive(ready);
    _goParticles->SetActive(ready);
    _labelDayNumber->GetObject().SetActive(!ready);
}

void WidgetDailyChest::HandleClick() {
    // A tap on a locked or already collected chest is left to the manager to refuse; then nothing
    // is redrawn or opened.
    if (_dailyTasksLogicManager->TryCollectDailyReward(_chestIndex)) {
        RefreshView();
        DependencyScope::Game().Resolve<Game::FeaturesView::LootBoxesViewController>().OpenDelayed();
    }
}

void WidgetDailyRewards::BuildView() {
    auto& dailyTasks = DependencyScope::Game().Resolve<Game::FeaturesLogic::DailyTasksLogicManager>();
    _subscribeAggregator->ListenGameEvent(dailyTasks.OnAllQuestsCollected, [this] { RefreshView(); });
    for (int index = 0; const auto& chest : _widgetDailyChests) {
        // The order of the template's list gives the index: the third chest gets 2. Each chest
        // draws itself when built, so no refresh is needed here.
        _viewBuilder->AddInnerView(this, chest, index++);
    }
}

void WidgetDailyRewards::RefreshView() {
    for (const auto& chest : _widgetDailyChests) {
        chest->RefreshView();
    }
}

} // namespace Ui
