#pragma once

namespace Game::FeaturesData {

struct GameData;

/// Throws for a count, a level or a time stamp so far beyond any game's that the rules' arithmetic would overflow.
/// Values that merely do not fit the tables are left to the look-ups, which throw by themselves.
void RequireWithinLimits(const GameData& profile);

} // namespace Game::FeaturesData
