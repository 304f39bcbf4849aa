#pragma once

#include "profile/common_data.h"
#include "profile/main_game_part_data.h"

namespace Game::FeaturesData {

/// The root of the player's progress, changed in place by the logic and saved whole as one JSON text.
///
/// The names of its members, all the way down, are the stored format. There are no versions: a member that a stored
/// profile lacks keeps the value given here, and one that the records lack is dropped.
struct GameData {
    Definitions::GamePartType GamePartType{};
    CommonGameData Common;
    MainGamePartData Main;
    /// The version of the game that saved it last.
    std::string BundleVersion;
};
BOOST_DESCRIBE_STRUCT(GameData, (), (GamePartType, Common, Main, BundleVersion))

} // namespace Game::FeaturesData
