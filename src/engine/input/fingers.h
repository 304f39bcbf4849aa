#pragma once

#include "engine/base/event.h"
#include "engine/base/math.h"

namespace Engine {

/// One finger on the screen, from its press to its release. The left mouse button counts as one.
struct Finger {
    /// The lowest number that no other finger had when this one went down.
    int Index = 0;
    Vector2 ScreenPosition{0};
    Vector2 StartScreenPosition{0};
    /// Pixels moved since the last frame.
    Vector2 ScreenDelta{0};
    /// Unscaled seconds since it went down.
    float Age = 0;
    bool StartedOverUi = false;

    /// The way it has come since it went down, in two-hundredths of an inch.
    Vector2 SwipeScaledDelta() const;
    bool IsOverUi() const;
    /// Held for longer than a tap lasts.
    bool IsOld() const;
};

/// Reports the fingers, at the start of each frame and before the interface hears of them.
namespace Fingers {

Event<const Finger&>& OnDown();
/// In every frame in which the finger is down, the first included.
Event<const Finger&>& OnUpdate();
/// A short press that stayed in place. Comes just before `OnUp`.
Event<const Finger&>& OnTap();
Event<const Finger&>& OnUp();

void Update();
void Reset();

} // namespace Fingers
} // namespace Engine
