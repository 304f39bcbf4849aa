#pragma once

#include <string>
#include <vector>

namespace Definitions {
struct DefinitionsHolder;
}

namespace Game::FeaturesView {

struct GameResourcesCollector {
    /// The templates that the tables need beyond the preloaded packs: none, since the packs hold all that they name.
    static std::vector<std::string> GetAllPrefabs(const Definitions::DefinitionsHolder& /*definitions*/) { return {}; }
};

} // namespace Game::FeaturesView
