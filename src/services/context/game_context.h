#pragma once

#include <memory>

namespace Definitions {
struct DefinitionsHolder;
}
namespace Game::FeaturesData {
struct GameData;
}

namespace AppSystems {

/// The two trees that the whole game reads: the tables and the player's profile. Each is null until the loader sets it.
struct GameContext {
    std::shared_ptr<const Definitions::DefinitionsHolder> Defs;
    std::shared_ptr<Game::FeaturesData::GameData> Data;
};

} // namespace AppSystems
