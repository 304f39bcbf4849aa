/*
 * Runs the reputation levels of the current global level: it keeps their quests in step with the
 * saved level, picks which quests run, and pays for collected quests and for climbing. `Init`
 * finds the definitions and creates the quest logic, then `PostInit` starts the quests. Completing
 * a quest fixes its prize, collecting it pays that prize and picks the running quests anew, and
 * once all are collected `UpgradeReputationLevel` can move on. Level, quest records and prizes
 * live in the shared level data.
 */
#include "logic/reputation/reputation_level_logic_manager.h"

#include "core/injection/dependency_scope.h"
#include "definitions/constants_defs.h"
#include "definitions/global_levels_defs.h"
#include "logic/global_levels/global_level_logic_manager.h"
#include "logic/rewards/rewards_logic_manager.h"
#include "profile/level_data.h"
#include "services/analytics/analytics_constants.h"
#include "services/saving/save_trigger_manager.h"

namespace Game::FeaturesLogic {
namespace {

namespace Placements = Definitions::PlacementConstants;
using FeaturesData::ReputationLevelQuestData;

constexpr std::size_t MostRunningQuests = 3;

} // namespace

void ReputationLevelLogicManager::Init() {
    GlobalLevelLogicManager* globalLevel = nullptr;
    Core::DependencyScope::Game().Inject(globalLevel, _saves, _rewards, _subscriptions);
    _def = &globalLevel->CurrentLevelDef().ReputationLevels;
    _levelData = globalLevel->CurrentLevelData();
    // The quest logic has to exist before the two listeners below can attach to its events.
    _quests.emplace(AppSystems::QuestTypeConstants::Main, Brevanto::QuestType::Main);
    _subscriptions->ListenGameEvent(_quests->OnQuestCollected, [this](int index) { HandleQuestCollected(index); });
    _subscriptions->ListenGameEvent(_quests->OnQuestCompleted, [this](int index) { HandleQuestCompleted(index); });
}

void ReputationLevelLogicManager::PostInit() {
    CheckDataAndInitializeQuests();
}

void ReputationLevelLogicManager::Uninit() {
    _quests->Uninit();
    _subscriptions->ClearSubscriptions();
}

FeaturesData::ReputationLevelData& ReputationLevelLogicManager::Data() const {
    return _levelData->ReputationLevel;
}

int ReputationLevelLogicManager::GetReputationLevel() const {
    return Data().ReputationLevel;
}

// Levels are positions in the list, counted from 0, so a list of 5 tops out at 4.
int ReputationLevelLogicManager::GetMaxReputationLevel() const {
    return static_cast<int>(_def->ReputationLevels.size()) - 1;
}

bool ReputationLevelLogicManager::IsMaxReputationLevel() const {
    return GetReputationLevel() >= GetMaxReputationLevel();
}

int ReputationLevelLogicManager::GetNextOrMaxReputationLevel() const {
    return std::min(GetReputationLevel() + 1, GetMaxReputationLevel());
}

const std::vector<std::shared_ptr<Definitions::IRewardDef>>&
ReputationLevelLogicManager::GetReputationLevelRewards(int level) const {
    return _def->ReputationLevels.at(level).Rewards;
}

const std::vector<Definitions::ReputationLevelQuestDef>& ReputationLevelLogicManager::CurrentQuestDefs() const {
    return _def->ReputationLevels.at(GetReputationLevel()).ReputationLevelQuests;
}

const std::vector<std::shared_ptr<ReputationLevelQuestData>>& ReputationLevelLogicManager::CurrentQuestsData() const {
    return Data().QuestsData;
}

// With 1 of 4 quests collected this is 0.25. A level without quests counts as finished, which also
// avoids dividing by zero.
float ReputationLevelLogicManager::GetCurrentLevelProgress01() const {
    const int all = Quests().GetAllQuestsCount();
    return all > 0 ? static_cast<float>(Quests().GetCollectedQuestsCount()) / static_cast<float>(all) : 1;
}

bool ReputationLevelLogicManager::AllQuestsOnGlobalLevelAreCompleted() const {
    return IsMaxReputationLevel() && Quests().CheckAllQuestsCollected();
}

bool ReputationLevelLogicManager::CanUpgradeReputationLevel() const {
    return !IsMaxReputationLevel() && Quests().CheckAllQuestsCollected();
}

void ReputationLevelLogicManager::UpgradeReputationLevel() {
    if (!CanUpgradeReputationLevel()) {
        return;
    }
    // The increment comes after the old value is read, so climbing from 2 to 3 pays the rewards
    // listed under 2.
    const auto& rewards = GetReputationLevelRewards(Data().ReputationLevel++);
    // The quests are rebuilt before the rewards and the event, so whatever those set off already
    // finds the new level's quests.
    CheckDataAndInitializeQuests();
    _rewards->ApplyRewards(rewards, Placements::ReputationLevelReward);
    OnReputationLevelChanged.Invoke();
    _saves->SaveData();
}

// Can move down as well as up. Setting the level already held keeps its quest records as long as
// their count still fits; another level starts with fresh ones.
bool ReputationLevelLogicManager::CheatSetReputationLevel(int level) {
    if (level < 1 || level > GetMaxReputationLevel()) {
        return false;
    }
    Data().ReputationLevel = level;
    CheckDataAndInitializeQuests();
    OnReputationLevelChanged.Invoke();
    _saves->SaveData();
    return true;
}

void ReputationLevelLogicManager::CheckDataAndInitializeQuests() {
    FeaturesData::ReputationLevelData& data = Data();
    const auto& defs = CurrentQuestDefs();
    // `ReputationLevelQuests` remembers which level the saved quest records belong to. If that
    // differs, or the number of quests has changed, all progress on them is dropped, because
    // records match definitions only by position.
    if (data.ReputationLevelQuests != data.ReputationLevel || data.QuestsData.size() != defs.size()) {
        data.QuestsData.resize(defs.size());
        // Resizing alone would leave null pointers in new slots and old progress in the others, so
        // every slot gets its own new record.
        std::ranges::generate(data.QuestsData, [] { return std::make_shared<ReputationLevelQuestData>(); });
        data.ReputationLevelQuests = data.ReputationLevel;
    }
    _quests->InitializeQuestProcessors(data.QuestsData, defs, ChooseRunningQuests());
}

// Runs up to three uncollected quests that share the highest priority left. With priorities 1, 3,
// 3, 2, 3, 3 it picks positions 1, 2 and 4; once 1 is collected, 2, 4 and 5. The quest with
// priority 2 waits until all the 3s are collected. Quest records must already match the
// definitions in number.
std::vector<int> ReputationLevelLogicManager::ChooseRunningQuests() const {
    const auto& defs = CurrentQuestDefs();
    std::vector<int> running;
    for (int index = 0; index < std::ssize(defs); ++index) {
        // Only collecting frees a place: a quest that is completed but not yet collected still
        // holds one.
        if (Data().QuestsData[index]->Collected) {
            continue;
        }
        if (running.empty() || defs[index].Priority > defs[running.front()].Priority) {
            running = {index};
        } else if (defs[index].Priority == defs[running.front()].Priority && running.size() < MostRunningQuests) {
            running.push_back(index);
        }
    }
    return running;
}

void ReputationLevelLogicManager::HandleQuestCompleted(int questIndex) {
    const auto& reward = CurrentQuestDefs().at(questIndex).Reward;
    // The prize is stored with the quest and an existing one is kept, so what the player is shown
    // on completion is what collecting pays.
    if (auto& prize = Data().QuestsData.at(questIndex)->GeneratedReward; reward && !prize) {
        prize = RewardsHelper::ConvertToRewardData(*reward, true);
    }
    OnQuestCompleted.Invoke();
}

void ReputationLevelLogicManager::HandleQuestCollected(int questIndex) {
    if (const auto prize = Data().QuestsData.at(questIndex)->GeneratedReward) {
        _rewards->ApplyReward(*prize, Placements::QuestReward);
    }
    // The collected quest now drops out of the choice, and a waiting one can take its place.
    CheckDataAndInitializeQuests();
}

} // namespace Game::FeaturesLogic
