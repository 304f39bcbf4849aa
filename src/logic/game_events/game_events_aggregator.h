#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace Definitions {
struct IGameEventTriggerDef;
}

namespace Game::FeaturesLogic {

class IGameEventTriggerProcessor;

/// The conditions of the game that one owner is waiting for.
class GameEventsAggregator {
public:
    /// Throws an `ArgumentException`, with nothing registered, for a kind of trigger that has no processor.
    void RunProcessor(const Definitions::IGameEventTriggerDef& triggerDef, std::function<void()> onTriggerFired);
    void RemoveTriggeredProcessors();
    void Uninit();

private:
    std::vector<std::shared_ptr<IGameEventTriggerProcessor>> _registeredProcessors;
};

} // namespace Game::FeaturesLogic
