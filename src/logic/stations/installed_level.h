#pragma once

#include <memory>

namespace Definitions {
struct GlobalLevelDef;
struct MainGamePartDef;
} // namespace Definitions

namespace Game::FeaturesData {
struct MainGamePartLevelData;
}

namespace Game::FeaturesLogic {

/// The tables and the saved record that a piece of level logic works on. Buying the next level swaps both some frames
/// before the old logic is torn down, so logic takes this once and thereby keeps its own record alive.
struct InstalledLevel {
    static InstalledLevel Current();

    const Definitions::MainGamePartDef* MainDefs = nullptr;
    const Definitions::GlobalLevelDef* Def = nullptr;
    std::shared_ptr<FeaturesData::MainGamePartLevelData> Data;
};

} // namespace Game::FeaturesLogic
