#pragma once

#include "engine/base/lifetime.h"
#include "engine/base/routine.h"

namespace Brevanto {

/// Owns asynchronous sequences. They yield nested routines and `Engine::WaitUntil`, begin in the engine runner's next
/// turn and end with their owner. What they throw is logged as a plain error line, so it never disturbs the
/// application.
class Tasks {
public:
    void Run(Engine::Routine routine, std::function<void()> onError = {});
    /// Drops every sequence, with the request that it waits for.
    void CancelAll() { _lifetime.Renew(); }

private:
    Engine::Lifetime _lifetime;
};

/// Waits that long, whatever the game's time scale.
Engine::WaitUntil Delay(double seconds);

/// Waits for the condition, but no longer than that.
Engine::WaitUntil WaitAtMost(double seconds, std::function<bool()> condition);

} // namespace Brevanto
