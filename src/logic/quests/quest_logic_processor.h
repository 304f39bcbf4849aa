#pragma once

#include "core/events/game_event.h"
#include "core/events/subscribe_aggregator.h"
#include "core/injection/dependency_scope.h"
#include "definitions/quests_defs.h"
#include "profile/quest_data.h"

namespace Game::FeaturesLogic {

/// A quest's position in its owner's list, its definition and its saved progress.
struct Quest {
    int Id = 0;
    const Definitions::IQuestDef* Def = nullptr;
    std::shared_ptr<FeaturesData::IQuestData> Data;
};

/// Keeps the progress of one running quest up to date. It stays readable after its set has dropped it.
class IQuestLogicProcessor {
public:
    explicit IQuestLogicProcessor(Quest quest);
    virtual ~IQuestLogicProcessor() = default;

    int Id() const { return _quest.Id; }
    const Definitions::IQuestDef& QuestDef() const { return *_quest.Def; }
    const Definitions::QuestTriggerBaseDef& QuestTriggerBaseDef() const { return *_quest.Def->Trigger; }
    FeaturesData::IQuestData& QuestData() const { return *_quest.Data; }

    /// Stays true once the target has been reached.
    bool IsCompleted() const;
    bool IsCollected() const { return QuestData().Collected; }
    /// From where the quest started to its target; not clamped.
    float GetProgress01() const;
    virtual double GetTargetValue() const { return QuestTriggerBaseDef().TargetValue; }

    /// Called once in the life of a record, when its quest first runs.
    virtual void InitializeDefaultProgress() { SetValue(0); }
    /// Called instead when the record has run before.
    void Resume();
    void Uninit();

    /// Both carry the id. Completion comes once, before the change of value that caused it.
    Core::GameEvent<int> OnQuestCompleted;
    Core::GameEvent<int> OnQuestValueChanged;

protected:
    void SetValue(double value);
    void AddValue(double amount) { SetValue(QuestData().Value + amount); }
    /// For a quest whose progress bar begins above 0.
    void StartFrom(double value);

    template <class Service>
    static Service& Resolve() {
        return Core::DependencyScope::Game().Resolve<Service>();
    }

    template <class Event, class Handler>
    void Listen(Event& event, Handler handler) {
        _subscriptions->ListenGameEvent(event, std::move(handler));
    }

private:
    void HandleValueChanged();

    Quest _quest;
    Core::Owned<Core::GameSubscribeAggregator> _subscriptions;
};

/// The processor of one kind of trigger.
template <class Trigger>
class QuestLogicProcessorBase : public IQuestLogicProcessor {
public:
    using TriggerDef = Trigger;
    using IQuestLogicProcessor::IQuestLogicProcessor;

    const Trigger& QuestTriggerDef() const { return dynamic_cast<const Trigger&>(QuestTriggerBaseDef()); }
};

} // namespace Game::FeaturesLogic
