/*
 * Keeps a quest's value, offset and completion flag in its shared record and announces changes to
 * them. Setting, adding and starting from a value all end in HandleValueChanged, the one place
 * that marks completion.
 */
#include "logic/quests/quest_logic_processor.h"

namespace Game::FeaturesLogic {

IQuestLogicProcessor::IQuestLogicProcessor(Quest quest) : _quest(std::move(quest)) {
    Core::DependencyScope::Game().Inject(_subscriptions);
}

void IQuestLogicProcessor::Resume() {
    // An update of the tables may have lowered the target.
    if (IsCompleted() && !QuestData().Completed) {
        HandleValueChanged();
    }
}

void IQuestLogicProcessor::Uninit() {
    _subscriptions->ClearSubscriptions();
}

bool IQuestLogicProcessor::IsCompleted() const {
    return QuestData().Completed || QuestData().Value >= GetTargetValue();
}

float IQuestLogicProcessor::GetProgress01() const {
    const double way = GetTargetValue() + QuestData().ValueOffset;
    // Started from level 3 with a target of 5, the offset is -3, so level 4 gives 1 / 2. A start
    // at the target leaves no way to go and counts as full.
    return way > 0 ? static_cast<float>((QuestData().Value + QuestData().ValueOffset) / way) : 1;
}

void IQuestLogicProcessor::SetValue(double value) {
    QuestData().Value = value;
    HandleValueChanged();
}

void IQuestLogicProcessor::StartFrom(double value) {
    QuestData().ValueOffset -= value;
    SetValue(value);
}

void IQuestLogicProcessor::HandleValueChanged() {
    if (IsCompleted() && !std::exchange(QuestData().Completed, true)) {
        OnQuestCompleted.Invoke(Id());
    }
    OnQuestValueChanged.Invoke(Id());
}

} // namespace Game::FeaturesLogic
