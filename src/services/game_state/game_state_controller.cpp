/*
 * Finds the tables of the current game part. Main is the one part accepted, so the check throws
 * for another value before the MainGame tables are returned.
 */
#include "services/game_state/game_state_controller.h"

#include "definitions/definitions_holder.h"
#include "engine/base/exception.h"

namespace AppSystems {

const Definitions::IGamePartDefinitions& IGameStateController::GetCurrentGamePartDefs() const {
    RequireMainGamePart();
    return GameContextDefs().MainGame;
}

void IGameStateController::RequireMainGamePart() const {
    if (GamePartType() != Definitions::GamePartType::Main) {
        throw Engine::Exception("GamePartType {} is out of range", static_cast<int>(GamePartType()));
    }
}

} // namespace AppSystems
