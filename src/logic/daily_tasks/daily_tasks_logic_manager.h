#pragma once

#include "core/helpers/date_time.h"
#include "engine/base/routine.h"
#include "logic/quests/quests_logic.h"
#include "services/game_state/logic_managers.h"

#include <optional>

namespace AppSystems {
class MainGamePartContext;
class TimeManager;
} // namespace AppSystems
namespace Core {
class ProcessAggregator;
}

namespace Game::FeaturesLogic {

class RewardsLogicManager;

/// Tasks that renew once a day, and a row of chests of which each fully collected day unlocks one. The tasks stay
/// those of the global level on which the day began.
class DailyTasksLogicManager final : public AppSystems::ILevelLogicManager {
public:
    void Init() override;
    void PostInit() override;
    void Uninit() override;

    QuestsLogic& Quests() { return _quests.value(); }
    const QuestsLogic& Quests() const { return _quests.value(); }
    /// A task's id is its position here.
    const std::vector<Definitions::DailyTaskQuestDef>& CurrentQuestDefs() const;
    /// Some task waits to be collected.
    bool IsAnyTaskCompleted() const;
    /// On the real clock.
    Core::DateTime GetDateTimeToNextRefresh() const;

    bool GetDailyTaskRewardUnlocked(int index) const;
    bool GetDailyTaskRewardCollected(int index) const;
    bool IsAnyChestReady() const;
    /// False unless the chest is unlocked and not collected yet.
    bool TryCollectDailyReward(int index);

    Core::GameEvent<> OnAllQuestsCollected;

private:
    FeaturesData::DailyTasksData& Data() const;
    const Definitions::DailyTasksDef& Def() const;
    Engine::Routine RefreshEveryDay();
    std::int64_t TodaysRefreshTimeStamp() const;
    void FollowClockSetBack();
    void Refresh();
    void CheckDataAndInitializeQuests();
    void CheckAndInitializeDailyRewards();
    void HandleQuestCollected(int questIndex);

    AppSystems::MainGamePartContext* _context = nullptr;
    AppSystems::SaveTriggerManager* _saves = nullptr;
    AppSystems::TimeManager* _time = nullptr;
    RewardsLogicManager* _rewards = nullptr;
    Core::Owned<Core::ProcessAggregator> _processes;
    Core::Owned<Core::GameSubscribeAggregator> _subscriptions;
    std::string _installedLevelId;
    std::optional<QuestsLogic> _quests;
};

} // namespace Game::FeaturesLogic
