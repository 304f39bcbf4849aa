#pragma once

#include "core/events/subscribe_aggregator.h"
#include "core/injection/dependency_scope.h"

#include <functional>
#include <memory>

namespace Definitions {
struct IGameEventTriggerDef;
}

namespace Game::FeaturesLogic {

/// Waits for one condition of the game, and fires once when it is met.
class IGameEventTriggerProcessor {
public:
    virtual ~IGameEventTriggerProcessor() = default;

    virtual bool IsTriggered() const = 0;
    virtual bool IsTriggerReached() const = 0;
    virtual void RunProcessor() = 0;
    virtual void Uninit() = 0;
};

template <class Trigger>
class GameEventTriggerProcessorBase : public IGameEventTriggerProcessor {
public:
    GameEventTriggerProcessorBase(std::function<void()> onTriggerFired, const Trigger& triggerDef)
        : _triggerDef(triggerDef), _onTriggerFired(std::move(onTriggerFired)) {
        Core::DependencyScope::Game().Inject(_subscriptions);
    }

    bool IsTriggered() const override { return _triggered; }
    void RunProcessor() override { IsTriggerReached() ? Fire() : ListenTriggerReached(); }
    void Uninit() override { _subscriptions->ClearSubscriptions(); }

protected:
    /// Subscribes to whatever can meet the condition, and calls `Fire` when it does.
    virtual void ListenTriggerReached() = 0;

    void Fire() {
        _triggered = true;
        _onTriggerFired();
    }

    const Trigger& _triggerDef;
    Core::Owned<Core::GameSubscribeAggregator> _subscriptions;

private:
    std::function<void()> _onTriggerFired;
    bool _triggered = false;
};

namespace GameEventTriggerProcessorFabric {

/// No kind of trigger has a processor yet, so this throws an `ArgumentException` for each.
std::unique_ptr<IGameEventTriggerProcessor> CreateTriggerProcessor(const Definitions::IGameEventTriggerDef& triggerDef,
                                                                   std::function<void()> onTriggerFired);

} // namespace GameEventTriggerProcessorFabric
} // namespace Game::FeaturesLogic
