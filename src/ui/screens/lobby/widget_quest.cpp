/*
 * Shows one quest and lets the player claim it. BuildView only injects the managers; SetData binds
 * a quest, subscribes to its events and draws it, and must run before any other method touches the
 * quest. Progress changes redraw the row, while completed quests refresh the reward amount. A tap
 * on a completed quest collects it, then opens loot boxes and plays the claim effect.
 */
#include "ui/screens/lobby/widget_quest.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "logic/reputation/reputation_level_logic_manager.h"
#include "logic/rewards/rewards_helper.h"
#include "ui/framework/view_support.h"
#include "ui/kit/input/input_receiver.h"
#include "ui/kit/preloaded_sprite.h"
#include "ui/labels/labels_helper.h"
#include "ui/labels/ui_helper.h"
#include "view/loot_boxes/loot_boxes_view_controller.h"

namespace Ui {

using namespace Game::FeaturesLogic;

namespace {

constexpr float ClaimEffectSeconds = 2;

}

NERILO_REGISTER_COMPONENT(WidgetQuest)

void WidgetQuest::BuildView() {
    Core::DependencyScope::Game().Inject(_reputation, _gameStateController);
}

void WidgetQuest::CustomUninit() {
    // Gives up this row's share of the quest before the base class does its own teardown.
    _questLogicProcessor.reset();
    WidgetGameBase::CustomUninit();
}

void WidgetQuest::SetData(std::shared_ptr<IQuestLogicProcessor> questLogicProcessor) {
    _questLogicProcessor = std::move(questLogicProcessor);
    IQuestLogicProcessor& quest = *_questLogicProcessor;

    _labelDescription->SetText(LabelsHelper::GetQuestDescription(*_gameStateController, *Localization, quest));
    _imageIconQuest->SetSprite(
        PreloadedSprite(UiHelper::GetQuestIconResource(*_gameStateController, quest.QuestTriggerBaseDef())));
    // The quest must belong to the current level's definitions, since at fails for an id that is
    // not there.
    const auto& reward = *_reputation->CurrentQuestDefs().at(quest.Id()).Reward;
    const auto rewardIcon = PreloadedSprite(RewardsHelper::GetDefaultRewardIcon(reward, true));
    _imageIconRewardProgress->SetSprite(rewardIcon);
    _imageIconRewardCompleted->SetSprite(rewardIcon);

    // Rows are refilled with new quests, so the old subscriptions have to go first. Without this,
    // a row filled three times would handle one tap three times, and would still react to its
    // earlier quests.
    _subscribeAggregator->ClearSubscriptions();
    _subscribeAggregator->ListenGameEvent(quest.OnQuestValueChanged, this, &WidgetQuest::RefreshView);
    _subscribeAggregator->ListenGameEvent(_inputReceiver->OnPointerClickEvent, this, &WidgetQuest::HandleClick);
    _subscribeAggregator->ListenGameEvent(_reputation->OnQuestCompleted, this, &WidgetQuest::RefreshRewardValue);
    RefreshRewardValue();
    RefreshView();
}

void WidgetQuest::RefreshRewardValue() {
    // Not by id: a new level's quest can complete before this row is replaced.
    const auto& records = _reputation->CurrentQuestsData();
    // Compares the address of this quest's data with each held record. A quest from a level that
    // has been replaced finds no match, which leaves the label empty and hidden.
    const auto record =
        std::ranges::find(records, &_questLogicProcessor->QuestData(),
                          [](const auto& held) -> const Game::FeaturesData::IQuestData* { return held.get(); });
    // The end check must come first, as the iterator may not be dereferenced without a match. A
    // record with no generated reward yet also counts as not fixed.
    const bool isFixed = record != records.end() && (*record)->GeneratedReward;

    _labelReward->SetText(isFixed ? RewardsHelper::GetDefaultRewardAmountLabel(*(*record)->GeneratedReward) : "");
    _labelReward->GetObject().SetActive(!_labelReward->Text().empty());
}

void WidgetQuest::RefreshView() {
    const bool completed = _questLogicProcessor->IsCompleted();
    _goCompleted->SetActive(completed);
    _goInProgress->SetActive(!completed);
    _labelValue->GetObject().SetActive(!completed);
    _labelValue->SetText(LabelsHelper::GetClampedQuestProgressString(*Localization, *_questLogicProcessor));
    _imageProgressFill->SetFillAmount(_questLogicProcessor->GetProgress01());
}

void WidgetQuest::HandleClick() {
    // The quest is collected only if completed, and the loot boxes and effect follow only if
    // collecting succeeds.
    if (_questLogicProcessor->IsCompleted() && _reputation->Quests().TryCollectQuest(_questLogicProcessor->Id())) {
        Core::DependencyScope::Game().Resolve<Game::FeaturesView::LootBoxesViewController>().OpenDelayed();
        PlayClaimEffect();
    }
}

void WidgetQuest::PlayClaimEffect() const {
    // Attached to the row's parent, so that hiding or refilling the row does not cut the effect
    // short: the refill comes after 0.3 seconds, the effect lasts 2. The row's position is
    // therefore copied over.
    Engine::Object& effect = CreateEffect("UI_Quest_Claimed", *GetObject().Parent());
    effect.GetTransform().SetPosition(GetTransform().Position());
    Engine::Destroy(effect, ClaimEffectSeconds);
}

} // namespace Ui
