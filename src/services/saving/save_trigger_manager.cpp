/*
 * Saves the profile on request and whenever more than AutoSaveTime has passed since the last
 * SaveData. Init must run first, as it injects the context and registers the per-frame check.
 */
#include "services/saving/save_trigger_manager.h"

#include "core/coroutines/process_aggregator.h"
#include "core/injection/dependency_scope.h"
#include "engine/base/time.h"
#include "services/context/game_context.h"
#include "services/saving/local_profile_manager.h"

namespace AppSystems {

void SaveTriggerManager::Init() {
    Core::DependencyScope::Game().Inject(_context, _profiles, _processes);
    _processes->RegisterCoroutine(SavePeriodically());
}

void SaveTriggerManager::Uninit() {
    _processes->Uninit();
}

void SaveTriggerManager::SaveData() {
    if (_context == nullptr) {
        throw Engine::InvalidOperationException("SaveTriggerManager is not inited");
    }
    if (_context->Data && !_stopped) {
        const auto start = std::chrono::steady_clock::now();
        _profiles->Save(*_context->Data);
        OnSaveTimed.Invoke(std::chrono::steady_clock::now() - start);
    }
    // Updated even when nothing was saved; otherwise the periodic check would call again every
    // frame.
    _lastSaveSeconds = Engine::Time::Elapsed();
}

void SaveTriggerManager::RevertAndStop() {
    // Set before the revert so that no later SaveData can overwrite the restored profile.
    _stopped = true;
    _profiles->RevertToLoaded();
}

Engine::Routine SaveTriggerManager::SavePeriodically() {
    while (true) {
        if (Engine::Time::Elapsed() - _lastSaveSeconds > AutoSaveTime) {
            SaveData();
        }
        co_yield Engine::NextFrame;
    }
}

} // namespace AppSystems
