#pragma once

#include "core/coroutines/coroutine_order.h"
#include "core/coroutines/coroutine_processor.h"
#include "core/coroutines/waits.h"
#include "core/managers/base_manager.h"

#include <cstdint>
#include <exception>
#include <list>

namespace Core {

class EnumeratorCoroutineProcessor;
class ITimeProvider;

/// The game's one scheduler: each frame it runs one step of every coroutine, by ascending order.
/// Most code reaches it through a `ProcessAggregator` of its own.
class CoroutineManager : public BaseManager {
public:
    using ErrorCallback = std::function<void(std::exception_ptr)>;

    ~CoroutineManager() override;

    ITimeProvider* TimeProvider() const { return _timeProvider; }
    /// The provider whose frames drive the ticks, or none.
    void SetTimeProvider(ITimeProvider* timeProvider);

    /// The first step comes later in this tick, or in the next if none is running; never inside this call.
    /// The coroutine ends when `target` expires. What it throws goes to `handlerError`, or else to `OnError`.
    CoroutineHandle StartCoroutine(Engine::Token target, Engine::Routine enumerator,
                                   int order = CoroutineOrder::Default, ErrorCallback handlerError = {});
    void StopAllCoroutinesForTarget(const Engine::Token& target);
    void StopAllCoroutines();

    /// How many coroutines have not ended.
    int RunningCount() const;

    /// Without a listener, an error leaves the tick.
    GameEvent<std::exception_ptr> OnError;

protected:
    void Init() override {}
    void Uninit() override;

private:
    struct Entry {
        Engine::Token Target;
        std::shared_ptr<EnumeratorCoroutineProcessor> CoroutineProcessor;
        int Order = 0;
        std::uint32_t UpdateIndex = 0;
        ErrorCallback HandlerError;
    };

    void HandleFrameUpdate();
    void UpdateEntry(Entry& entry);

    ITimeProvider* _timeProvider = nullptr;
    Engine::Subscription _tick;
    /// Sorted by order. Only the tick takes entries out, so a step may start and stop whatever it likes.
    std::list<Entry> _coroutines;
    std::uint32_t _updateIndex = 0;
    int _lowestAddedOrder = 0;
};

} // namespace Core
