/*
 * Finds or makes the one lasting host on first use, then starts routines on the engine's runner
 * under the host's token.
 */
#include "core/tools/debug_coroutine_processor.h"

#include "core/tools/persistent_component.h"
#include "engine/base/routine_runner.h"

namespace Core {

DebugCoroutineProcessor& DebugCoroutineProcessor::Instance() {
    return PersistentComponent<DebugCoroutineProcessor>(Name);
}

void DebugCoroutineProcessor::StartCoroutine(Engine::Routine routine) {
    Engine::RoutineRunner::Start(GetToken(), std::move(routine));
}

} // namespace Core
