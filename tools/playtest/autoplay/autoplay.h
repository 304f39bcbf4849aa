#pragma once

namespace Playtest {

class Driver;
struct Step;

/// The `autoplay` step in its three forms. The player gets through the tutorial, then acts at most once a second,
/// through the operations that the buttons call.
void Autoplay(Driver& game, const Step& step);

} // namespace Playtest
