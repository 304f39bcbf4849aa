/*
 * Runs a chosen part of a list of quests and passes their events on to the owner. Run drops the
 * previous processors, then builds, subscribes and starts the new ones, and progress lives in the
 * records, so it survives a rebuild. Completion comes from a processor, while collection is asked
 * for by the owner and works from the record, even for a quest that is not running. Handlers may
 * call back into the set, which is why flags are set before events are raised.
 */
#include "logic/quests/quests_logic.h"

#include "core/injection/dependency_scope.h"
#include "engine/base/deferred_release.h"
#include "logic/quests/quest_processor_factory.h"
#include "services/analytics/analytics_constants.h"
#include "services/analytics/analytics_event_manager.h"
#include "services/saving/save_trigger_manager.h"

namespace Game::FeaturesLogic {

namespace Status = AppSystems::QuestStatusConstants;
using Brevanto::QuestProgress;
using FeaturesData::IQuestData;

QuestsLogic::QuestsLogic(std::string analyticsQuestType, Brevanto::QuestType sdkQuestType)
    : _analyticsQuestType(std::move(analyticsQuestType)), _sdkQuestType(sdkQuestType) {
    Core::DependencyScope::Game().Inject(_analytics, _saves, _subscriptions);
}

void QuestsLogic::Uninit() {
    // Ended first, so that from here on Run does nothing and TryCollectQuest answers false.
    _run.End();
    StopProcessors();
}

QuestsLogic::Processors QuestsLogic::GetActiveUncollectedQuestProcessors(int maxCount) const {
    Processors open;
    for (const auto& processor : _processors) {
        if (std::ssize(open) < maxCount && !(processor->IsCompleted() && processor->IsCollected())) {
            open.push_back(processor);
        }
    }
    return open;
}

bool QuestsLogic::TryCollectQuest(int questIndex) {
    // A copy, as the handlers may replace the lists.
    const Quest quest = QuestAt(questIndex);
    if (_run.HasEnded() || quest.Data->Collected || !quest.Data->Completed) {
        return false;
    }
    // Set before the event, so a handler that tries to collect the same quest again gets false.
    // The save comes after it and so includes what the handlers changed.
    quest.Data->Collected = true;
    OnQuestCollected.Invoke(questIndex);
    _saves->SaveData();
    Track(quest, Status::Finish, QuestProgress::Finish);
    return true;
}

int QuestsLogic::GetCollectedQuestsCount() const {
    return static_cast<int>(std::ranges::count_if(_questsData, &IQuestData::Collected));
}

bool QuestsLogic::CheckAllQuestsCollected() const {
    // Also true when there are no quests at all.
    return std::ranges::all_of(_questsData, &IQuestData::Collected);
}

bool QuestsLogic::CheckAllCurrentQuestsProcessorsCollected() const {
    return std::ranges::all_of(_processors, &IQuestLogicProcessor::IsCollected);
}

Quest QuestsLogic::QuestAt(int questIndex) const {
    return {questIndex, _questDefs.at(questIndex), _questsData.at(questIndex)};
}

void QuestsLogic::Run(const std::vector<int>& questIndexes) {
    if (_run.HasEnded()) {
        return;
    }
    _run.Renew();
    StopProcessors();
    // A quest can complete as it starts, and a handler of that may rebuild the set, which ends this run.
    const Engine::Token run = _run.GetToken();
    for (const int questIndex : questIndexes) {
        if (run.IsAlive()) {
            Start(QuestAt(questIndex));
        }
    }
    _saves->SaveData();
}

void QuestsLogic::Start(const Quest& quest) {
    // A shared copy, because a handler may rebuild the set during the start and empty the list.
    const std::shared_ptr<IQuestLogicProcessor> processor = _processors.emplace_back(CreateQuestProcessor(quest));
    // Subscribed before the progress is set, or a quest that completes as it starts would go
    // unheard.
    _subscriptions->ListenGameEvent(processor->OnQuestValueChanged, [this](int id) { OnQuestValueChanged.Invoke(id); });
    _subscriptions->ListenGameEvent(processor->OnQuestCompleted, this, &QuestsLogic::HandleQuestCompleted);
    // Marked before the progress is set, so a rebuild from a handler resumes this quest and does
    // not start it afresh.
    if (!std::exchange(quest.Data->ProgressInitialized, true)) {
        processor->InitializeDefaultProgress();
        Track(quest, Status::Available, QuestProgress::Available);
        Track(quest, Status::Start, QuestProgress::Start);
    } else {
        processor->Resume();
    }
}

void QuestsLogic::StopProcessors() {
    for (auto& processor : std::exchange(_processors, {})) {
        processor->Uninit();
        // The call may come from an event of this very processor, which must outlive its own
        // handlers.
        Engine::ReleaseAtFrameEnd(std::move(processor));
    }
    _subscriptions->ClearSubscriptions();
}

void QuestsLogic::HandleQuestCompleted(int questIndex) {
    Track(QuestAt(questIndex), Status::Finish, QuestProgress::Finish);
    OnQuestCompleted.Invoke(questIndex);
    _saves->SaveData();
}

void QuestsLogic::Track(const Quest& quest, const char* status, QuestProgress sdkStatus) {
    _analytics->TrackQuest(quest.Id, *quest.Def, status, _analyticsQuestType, sdkStatus, _sdkQuestType);
}

} // namespace Game::FeaturesLogic
