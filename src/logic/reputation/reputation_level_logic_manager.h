#pragma once

#include "logic/quests/quests_logic.h"
#include "services/game_state/logic_managers.h"

#include <optional>

namespace Game::FeaturesData {
struct MainGamePartLevelData;
}

namespace Game::FeaturesLogic {

class RewardsLogicManager;

/// The ladder within one global level. Each rung has its quests; when all are collected the player may climb.
class ReputationLevelLogicManager final : public AppSystems::ILevelLogicManager {
public:
    void Init() override;
    void PostInit() override;
    void Uninit() override;

    int GetReputationLevel() const;
    bool IsMaxReputationLevel() const;
    int GetNextOrMaxReputationLevel() const;
    /// What leaving that level gives.
    const std::vector<std::shared_ptr<Definitions::IRewardDef>>& GetReputationLevelRewards(int level) const;

    QuestsLogic& Quests() { return _quests.value(); }
    const QuestsLogic& Quests() const { return _quests.value(); }
    /// A quest's id is its position in these two.
    const std::vector<Definitions::ReputationLevelQuestDef>& CurrentQuestDefs() const;
    const std::vector<std::shared_ptr<FeaturesData::ReputationLevelQuestData>>& CurrentQuestsData() const;
    /// The share of the level's quests that are collected.
    float GetCurrentLevelProgress01() const;
    bool AllQuestsOnGlobalLevelAreCompleted() const;

    bool CanUpgradeReputationLevel() const;
    /// Does nothing unless it can.
    void UpgradeReputationLevel();
    /// Grants nothing. False for a level that the ladder lacks.
    bool CheatSetReputationLevel(int level);

    Core::GameEvent<> OnReputationLevelChanged;
    /// The quest's `GeneratedReward` is set by then.
    Core::GameEvent<> OnQuestCompleted;

private:
    FeaturesData::ReputationLevelData& Data() const;
    int GetMaxReputationLevel() const;
    void CheckDataAndInitializeQuests();
    std::vector<int> ChooseRunningQuests() const;
    void HandleQuestCompleted(int questIndex);
    void HandleQuestCollected(int questIndex);

    AppSystems::SaveTriggerManager* _saves = nullptr;
    RewardsLogicManager* _rewards = nullptr;
    Core::Owned<Core::GameSubscribeAggregator> _subscriptions;
    const Definitions::ReputationLevelsDef* _def = nullptr;
    std::shared_ptr<FeaturesData::MainGamePartLevelData> _levelData;
    std::optional<QuestsLogic> _quests;
};

} // namespace Game::FeaturesLogic
