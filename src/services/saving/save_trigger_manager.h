#pragma once

#include "core/events/game_event.h"
#include "core/injection/owned.h"
#include "core/managers/base_manager.h"
#include "engine/base/routine.h"

#include <chrono>

namespace Core {
class ProcessAggregator;
}

namespace AppSystems {

class ILocalProfileManager;
struct GameContext;

/// Saves the profile when the logic asks, and whenever some game time has passed without that. Nothing is saved on
/// pause or quit.
class SaveTriggerManager final : public Core::BaseManager {
public:
    static constexpr float AutoSaveTime = 15;

    /// Writes the whole profile now; does nothing before one is loaded.
    void SaveData();
    /// Puts the stored profile back as it was loaded, and leaves it so for the rest of this run.
    void RevertAndStop();

    /// How long each save took, for tools that measure the game.
    static inline Core::GameEvent<std::chrono::steady_clock::duration> OnSaveTimed;

private:
    void Init() override;
    void Uninit() override;
    Engine::Routine SavePeriodically();

    GameContext* _context = nullptr;
    ILocalProfileManager* _profiles = nullptr;
    Core::Owned<Core::ProcessAggregator> _processes;
    double _lastSaveSeconds = 0;
    bool _stopped = false;
};

} // namespace AppSystems
