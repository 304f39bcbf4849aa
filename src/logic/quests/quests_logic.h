#pragma once

#include "brevanto/event_enums.h"
#include "engine/base/lifetime.h"
#include "logic/quests/quest_logic_processor.h"

namespace AppSystems {
class AnalyticsEventManager;
class SaveTriggerManager;
} // namespace AppSystems

namespace Game::FeaturesLogic {

/// A set of quests, known by their positions in the owner's list. The owner chooses which of them run, and grants the
/// prize when it hears `OnQuestCollected`. A handler of any of the events may collect, rebuild or end the set.
class QuestsLogic {
public:
    using Processors = std::vector<std::shared_ptr<IQuestLogicProcessor>>;

    QuestsLogic(std::string analyticsQuestType, Brevanto::QuestType sdkQuestType);
    /// Stops all counting, for good.
    void Uninit();
    bool HasEnded() const { return _run.HasEnded(); }

    /// Takes the owner's lists, a record for each definition, and runs the given quests in place of those before.
    template <class TQuestData, class TQuestDef>
    void InitializeQuestProcessors(const std::vector<std::shared_ptr<TQuestData>>& questsData,
                                   const std::vector<TQuestDef>& questDefs,
                                   const std::vector<int>& availableQuestIndexes) {
        _questsData.assign(questsData.begin(), questsData.end());
        _questDefs.clear();
        for (const TQuestDef& questDef : questDefs) {
            _questDefs.push_back(&questDef);
        }
        Run(availableQuestIndexes);
    }

    const Processors& QuestProcessors() const { return _processors; }
    Processors GetActiveUncollectedQuestProcessors(int maxCount) const;

    /// False unless the quest is completed and not collected yet.
    bool TryCollectQuest(int questIndex);

    int GetAllQuestsCount() const { return static_cast<int>(_questDefs.size()); }
    int GetCollectedQuestsCount() const;
    bool CheckAllQuestsCollected() const;
    bool CheckAllCurrentQuestsProcessorsCollected() const;
    bool CheckQuestDataIsValid() const { return _questsData.size() == _questDefs.size(); }

    Core::GameEvent<int> OnQuestValueChanged;
    Core::GameEvent<int> OnQuestCompleted;
    Core::GameEvent<int> OnQuestCollected;

private:
    Quest QuestAt(int questIndex) const;
    void Run(const std::vector<int>& questIndexes);
    void Start(const Quest& quest);
    void StopProcessors();
    void HandleQuestCompleted(int questIndex);
    void Track(const Quest& quest, const char* status, Brevanto::QuestProgress sdkStatus);

    std::string _analyticsQuestType;
    Brevanto::QuestType _sdkQuestType;
    AppSystems::AnalyticsEventManager* _analytics = nullptr;
    AppSystems::SaveTriggerManager* _saves = nullptr;
    Core::Owned<Core::GameSubscribeAggregator> _subscriptions;
    std::vector<std::shared_ptr<FeaturesData::IQuestData>> _questsData;
    std::vector<const Definitions::IQuestDef*> _questDefs;
    Processors _processors;
    /// Renewed by each rebuild, and ended with the set.
    Engine::Lifetime _run;
};

} // namespace Game::FeaturesLogic
