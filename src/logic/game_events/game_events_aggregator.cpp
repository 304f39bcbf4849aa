/*
 * Starts triggers for one owner and drops them once they have fired. The callback handed to a
 * processor runs the owner's function first and then sweeps the list for triggered processors.
 * `Uninit` ends whatever is still waiting.
 */
#include "logic/game_events/game_events_aggregator.h"

#include "engine/base/deferred_release.h"
#include "logic/game_events/game_event_trigger_processor.h"

namespace Game::FeaturesLogic {
namespace {

void End(std::shared_ptr<IGameEventTriggerProcessor> processor) {
    processor->Uninit();
    // It may be the one that is firing.
    Engine::ReleaseAtFrameEnd(std::move(processor));
}

} // namespace

void GameEventsAggregator::RunProcessor(const Definitions::IGameEventTriggerDef& triggerDef,
                                        std::function<void()> onTriggerFired) {
    auto fire = [this, onTriggerFired = std::move(onTriggerFired)] {
        onTriggerFired();
        RemoveTriggeredProcessors();
    };
    // Registered before it starts, so that the sweep finds even a trigger that fires at once.
    _registeredProcessors.push_back(GameEventTriggerProcessorFabric::CreateTriggerProcessor(triggerDef, fire));
    _registeredProcessors.back()->RunProcessor();
}

void GameEventsAggregator::RemoveTriggeredProcessors() {
    // The list is emptied first, so survivors can be pushed back, in their old order, without
    // disturbing the loop.
    for (auto& processor : std::exchange(_registeredProcessors, {})) {
        if (processor->IsTriggered()) {
            End(std::move(processor));
        } else {
            _registeredProcessors.push_back(std::move(processor));
        }
    }
}

void GameEventsAggregator::Uninit() {
    std::ranges::for_each(std::exchange(_registeredProcessors, {}), End);
}

} // namespace Game::FeaturesLogic
