#pragma once

namespace Playtest {

class Driver;

/// Plays the tutorial as a newcomer would: taps where the hand points, and the button of a speech that waits.
/// It stops when the tutorial is over, or right after so many taps.
void FollowTutorial(Driver& game, int mostTaps);

} // namespace Playtest
