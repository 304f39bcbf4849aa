#pragma once

#include "core/events/game_event.h"

namespace Definitions {
enum class GamePartType;
struct DefinitionsHolder;
struct IGamePartDefinitions;
} // namespace Definitions

namespace AppSystems {

/// What the rules and the interface may ask of the application's GameStateController.
class IGameStateController {
public:
    virtual ~IGameStateController() = default;

    virtual const Definitions::DefinitionsHolder& GameContextDefs() const = 0;
    virtual Definitions::GamePartType GamePartType() const = 0;
    /// Throws for a profile that names an unknown game part.
    const Definitions::IGamePartDefinitions& GetCurrentGamePartDefs() const;

    /// Both only start the work, so a dialog that the reload is going to close may call them.
    virtual void ReloadCurrentGamePart() = 0;
    virtual void ReloadLevelForCurrentGamePart() = 0;

    /// Once per application, when the first game part has loaded.
    Core::GameEvent<> OnGameLoaded;

protected:
    void RequireMainGamePart() const;
};

} // namespace AppSystems
