/*
 * Rejects each trigger definition with an exception that names its concrete type, without ever
 * using the callback.
 */
#include "logic/game_events/game_event_trigger_processor.h"

#include "definitions/offers_defs.h"
#include "engine/base/type_name.h"

namespace Game::FeaturesLogic {

std::unique_ptr<IGameEventTriggerProcessor>
GameEventTriggerProcessorFabric::CreateTriggerProcessor(const Definitions::IGameEventTriggerDef& triggerDef,
                                                        std::function<void()> /*onTriggerFired*/) {
    // `typeid` on the reference gives the dynamic type only if the definition's base is
    // polymorphic.
    throw Engine::ArgumentException("Unknown trigger type {}", Engine::ShortName(typeid(triggerDef)));
}

} // namespace Game::FeaturesLogic
