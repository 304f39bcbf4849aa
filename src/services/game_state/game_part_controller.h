#pragma once

#include "core/events/game_event.h"
#include "engine/base/routine.h"

namespace AppSystems {

/// Owns everything that lives for one kind of game: its context, its logic and its level.
class IGamePartController {
public:
    virtual ~IGamePartController() = default;

    virtual void Init() = 0;
    virtual void Uninit() = 0;
    virtual Engine::Routine ProcessLoad() = 0;
    virtual Engine::Routine ProcessUnload() = 0;
    virtual void ReloadCurrentLevel() = 0;

    /// After each installation of a level, before the lobby opens.
    Core::GameEvent<> OnLevelInitialized;
};

} // namespace AppSystems
