#pragma once

namespace Playtest {

class Driver;

/// Taps, holds, drags, pinches, presses back and pauses at random, for that much game time.
void PlayAtRandom(Driver& game, double seconds);

/// Gets out of whatever is open, by the back key and by taps. Fails the step if there seems to be no way.
void ReturnToLobby(Driver& game);

} // namespace Playtest
