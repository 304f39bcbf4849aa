#pragma once

#include "core/coroutines/coroutine_order.h"
#include "core/coroutines/coroutine_processor.h"
#include "core/coroutines/waits.h"

#include <vector>

namespace Core {

class CoroutineManager;

/// One owner's coroutines. `Uninit` stops them all, and so does the destructor, so that none outlives its owner.
class ProcessAggregator {
public:
    explicit ProcessAggregator(CoroutineManager& coroutineManager) : _coroutineManager(coroutineManager) {}
    ~ProcessAggregator();

    /// The first step comes later in this tick, or in the next if none is running; never inside this call.
    CoroutineHandle RegisterCoroutine(Engine::Routine enumerator, int order = CoroutineOrder::Default);
    /// Calls back `frames` ticks after that first step.
    CoroutineHandle FireOnNextFrame(std::function<void()> callback, int frames = 1,
                                    int order = CoroutineOrder::Default);
    /// The delay is in seconds of scaled time.
    CoroutineHandle FireAfterDelay(std::function<void()> callback, float delay = 1,
                                   int order = CoroutineOrder::Default);

    /// Stops the coroutine, whoever's it is; true if it was a running one of ours. An empty handle is ignored.
    bool UnregisterCoroutineProcessor(CoroutineHandle processor);
    /// The aggregator stays usable.
    void Uninit();

    std::string GetDebugInfo() const;

private:
    CoroutineManager& _coroutineManager;
    std::vector<CoroutineHandle> _processors;
    Engine::Lifetime _lifetime;
};

} // namespace Core
