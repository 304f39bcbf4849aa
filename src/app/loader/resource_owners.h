#pragma once

#include "core/resources/resource_manager.h"

/// On whose behalf the packs are preloaded.
namespace AppSystems::ResourceOwners {

/// The system's interface and the sounds, kept for the whole run.
inline const Core::ResourceOwner NeverUnloadOwner{"NeverUnloadOwner"};
/// Sprites, materials and the game's interface, cleared at each game load.
inline const Core::ResourceOwner UiOwner{"UiOwner"};
/// The world's templates and effects.
inline const Core::ResourceOwner SceneOwner{"CityOwner"};

} // namespace AppSystems::ResourceOwners
