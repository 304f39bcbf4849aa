/*
 * Deals a day's tasks, pays for collected ones and unlocks chests. The saved data holds the level
 * the tasks were dealt for, their progress, the chests and the time of the last refresh;
 * definitions are looked up through that saved level. A coroutine compares the clock with the last
 * refresh and, when a day has passed, collects what it can and deals anew. Each collected quest
 * comes back through `HandleQuestCollected`, which grants its rewards and, after the last one,
 * unlocks a chest.
 */
#include "logic/daily_tasks/daily_tasks_logic_manager.h"

#include "core/coroutines/process_aggregator.h"
#include "core/injection/dependency_scope.h"
#include "logic/global_levels/global_level_logic_manager.h"
#include "logic/rewards/rewards_logic_manager.h"
#include "services/analytics/analytics_constants.h"
#include "services/context/main_game_part_context.h"
#include "services/saving/save_trigger_manager.h"
#include "services/time/time_manager.h"

#include <numeric>

namespace Game::FeaturesLogic {
namespace {

using Definitions::PlacementConstants::QuestReward;
using FeaturesData::DailyRewardData;

constexpr double SecondsBetweenChecks = 10;

bool IsReady(const DailyRewardData& chest) {
    return chest.RewardUnlocked && !chest.RewardCollected;
}

} // namespace

void DailyTasksLogicManager::Init() {
    GlobalLevelLogicManager* globalLevel = nullptr;
    Core::DependencyScope::Game().Inject(globalLevel, _context, _saves, _time, _rewards, _processes, _subscriptions);
    // Kept apart from the saved level: it is used only when tasks are dealt, so the running day
    // keeps its old level's tasks.
    _installedLevelId = globalLevel->GlobalLevelId();
    _quests.emplace(AppSystems::QuestTypeConstants::Daily, Brevanto::QuestType::Daily);
    _subscriptions->ListenGameEvent(_quests->OnQuestCollected, this, &DailyTasksLogicManager::HandleQuestCollected);
    _processes->RegisterCoroutine(RefreshEveryDay());
}

void DailyTasksLogicManager::PostInit() {
    // Must come first: it fills in an empty saved level, and the chest check looks its definitions
    // up by that level.
    CheckDataAndInitializeQuests();
    CheckAndInitializeDailyRewards();
}

void DailyTasksLogicManager::Uninit() {
    _processes->Uninit();
    _quests->Uninit();
    _subscriptions->ClearSubscriptions();
}

FeaturesData::DailyTasksData& DailyTasksLogicManager::Data() const {
    return _context->MainData().DailyTasksData;
}

const Definitions::DailyTasksDef& DailyTasksLogicManager::Def() const {
    // Throws when the saved level is not in the definitions, so the level must be set before
    // anything reads them.
    return _context->MainDefs().GlobalLevels.GlobalLevels.at(Data().LevelId).DailyTasks;
}

const std::vector<Definitions::DailyTaskQuestDef>& DailyTasksLogicManager::CurrentQuestDefs() const {
    return Def().DailyTasks;
}

bool DailyTasksLogicManager::IsAnyTaskCompleted() const {
    return std::ranges::any_of(Quests().QuestProcessors(),
                               [](const auto& task) { return task->IsCompleted() && !task->IsCollected(); });
}

Core::DateTime DailyTasksLogicManager::GetDateTimeToNextRefresh() const {
    return Core::FromUnixTimestamp(Data().LastRefreshDateTimeStamp) + std::chrono::days(1);
}

bool DailyTasksLogicManager::GetDailyTaskRewardUnlocked(int index) const {
    return Data().DailyRewards.at(index).RewardUnlocked;
}

bool DailyTasksLogicManager::GetDailyTaskRewardCollected(int index) const {
    return Data().DailyRewards.at(index).RewardCollected;
}

bool DailyTasksLogicManager::IsAnyChestReady() const {
    return std::ranges::any_of(Data().DailyRewards, IsReady);
}

bool DailyTasksLogicManager::TryCollectDailyReward(int index) {
    DailyRewardData& chest = Data().DailyRewards.at(index);
    if (!IsReady(chest)) {
        return false;
    }
    // Marked before the grant, so that a handler of the grant cannot collect the same chest again,
    // and the save holds both the mark and the reward.
    chest.RewardCollected = true;
    _rewards->ApplyPresentRewards({Def().DailyTaskRewards.at(index)}, QuestReward);
    _saves->SaveData();
    return true;
}

Engine::Routine DailyTasksLogicManager::RefreshEveryDay() {
    while (true) {
        FollowClockSetBack();
        if (_time->DateTime() >= GetDateTimeToNextRefresh()) {
            Refresh();
        }
        co_yield Core::CoroutineSystemWaitForSeconds(SecondsBetweenChecks);
    }
}

std::int64_t DailyTasksLogicManager::TodaysRefreshTimeStamp() const {
    // This is the refresh hour of the current date, which may still lie ahead. With a refresh time
    // of 5, both 03:00 and 12:00 on the 10th give 05:00 on the 10th, and the next refresh falls at
    // 05:00 on the 11th. After several days away there is one refresh, not one for each day.
    return Core::ToUnixTimestamp(Core::StartOfDay(_time->DateTime()) + std::chrono::hours(Def().RefreshTime));
}

void DailyTasksLogicManager::FollowClockSetBack() {
    // Tasks dealt while the clock was a year fast would otherwise last for that year.
    constexpr std::chrono::seconds Tolerance = std::chrono::days(1);
    // With a refresh time of 5 and a stamp of 05:00 on the 10th, a clock set back to the 9th
    // changes nothing, as the stamp is exactly a day ahead. Set back to the 8th, the stamp moves
    // to 05:00 on the 8th and the tasks renew on the 9th.
    if (const std::int64_t today = TodaysRefreshTimeStamp();
        Data().LastRefreshDateTimeStamp > today + Tolerance.count()) {
        Data().LastRefreshDateTimeStamp = today;
    }
}

void DailyTasksLogicManager::Refresh() {
    // Collecting comes before the new deal, which replaces the quest data and with it any reward
    // still waiting.
    for (int index = 0; index < _quests->GetAllQuestsCount(); ++index) {
        _quests->TryCollectQuest(index);
    }
    // A handler has ended the level. The next one finishes the refresh, with whatever is still to be collected.
    if (_quests->HasEnded()) {
        return;
    }
    // An empty level forces the check below to deal new tasks, and it takes the installed level
    // for them.
    Data().LevelId.clear();
    CheckDataAndInitializeQuests();
    CheckAndInitializeDailyRewards();
}

void DailyTasksLogicManager::CheckDataAndInitializeQuests() {
    FeaturesData::DailyTasksData& data = Data();
    // The order of the tests matters: with an empty level `CurrentQuestDefs` would have nothing to
    // look up. A different number of tasks in the definitions discards the day's progress.
    if (data.LevelId.empty() || data.QuestsData.size() != CurrentQuestDefs().size()) {
        // Set before the lines below, which read the definitions through it.
        data.LevelId = _installedLevelId;
        data.QuestsData.resize(CurrentQuestDefs().size());
        // Gives each task a fresh object. `resize` alone would keep the old progress and leave new
        // slots null.
        std::ranges::generate(data.QuestsData, [] { return std::make_shared<FeaturesData::DailyTaskQuestData>(); });
        data.LastRefreshDateTimeStamp = TodaysRefreshTimeStamp();
    }
    // Selects all tasks by position: three tasks give 0, 1, 2.
    std::vector<int> all(data.QuestsData.size());
    std::iota(all.begin(), all.end(), 0);
    _quests->InitializeQuestProcessors(data.QuestsData, CurrentQuestDefs(), all);
}

void DailyTasksLogicManager::CheckAndInitializeDailyRewards() {
    std::vector<DailyRewardData>& chests = Data().DailyRewards;
    const std::size_t count = Def().DailyTaskRewards.size();
    // Chests outlast the daily refresh. With 7 of them the row starts over once all 7 are
    // collected, or when the definitions change their number; a partly collected row carries on.
    if (chests.size() != count || std::ranges::all_of(chests, &DailyRewardData::RewardCollected)) {
        chests.assign(count, {});
    }
}

void DailyTasksLogicManager::HandleQuestCollected(int questIndex) {
    // Asked before the grant: if a handler of that collects the last task, its own call unlocks the chest.
    const bool wasLast = _quests->CheckAllQuestsCollected();
    _rewards->ApplyPresentRewards(CurrentQuestDefs().at(questIndex).Rewards, QuestReward);
    if (!wasLast) {
        return;
    }
    std::vector<DailyRewardData>& chests = Data().DailyRewards;
    // Takes the first locked chest, so chests open in order and one full day unlocks one. When
    // none is locked the event below still fires.
    if (const auto locked = std::ranges::find(chests, false, &DailyRewardData::RewardUnlocked);
        locked != chests.end()) {
        locked->RewardUnlocked = true;
    }
    OnAllQuestsCollected.Invoke();
}

} // namespace Game::FeaturesLogic
