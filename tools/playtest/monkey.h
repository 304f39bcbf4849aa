#pragma once

namespace Playtest {

class Driver;

/// Taps, holds, drags, pinches, presses back and pauses at random, for that much game time.
void PlayAtRandom(Driver& game, double seconds);

} // namespace Playtest
