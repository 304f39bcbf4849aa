/*
 * Keeps the handles of one owner's coroutines so that they can be stopped together. The callback
 * helpers wrap a function in a small routine and pass it to `RegisterCoroutine`, which starts it
 * on the manager under this aggregator's lifetime token. Ended coroutines can stay in
 * `_processors` until a later sweep, so being listed does not mean running.
 */
#include "core/coroutines/process_aggregator.h"

#include "core/coroutines/coroutine_manager.h"
#include "engine/base/log.h"

namespace Core {
namespace {

// With `frames` at 2, the first two steps yield and the third calls back; with 0 or less, the
// first step does. The callback is taken by value because the routine outlives the call that
// created it.
Engine::Routine CallAfterFrames(std::function<void()> callback, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        co_yield Engine::NextFrame;
    }
    callback();
}

Engine::Routine CallAfterDelay(std::function<void()> callback, float delay) {
    co_yield CoroutineSystemWaitForSeconds(delay);
    callback();
}

} // namespace

ProcessAggregator::~ProcessAggregator() {
    Engine::Log::Guard([this] { Uninit(); });
}

CoroutineHandle ProcessAggregator::RegisterCoroutine(Engine::Routine enumerator, int order) {
    // Ended ones are swept only when the list would otherwise grow, which keeps a registration cheap.
    if (_processors.size() == _processors.capacity()) {
        std::erase_if(_processors, [](const CoroutineHandle& processor) { return processor->IsCompleted(); });
    }
    return _processors.emplace_back(
        _coroutineManager.StartCoroutine(_lifetime.GetToken(), std::move(enumerator), order));
}

CoroutineHandle ProcessAggregator::FireOnNextFrame(std::function<void()> callback, int frames, int order) {
    return RegisterCoroutine(CallAfterFrames(std::move(callback), frames), order);
}

CoroutineHandle ProcessAggregator::FireAfterDelay(std::function<void()> callback, float delay, int order) {
    return RegisterCoroutine(CallAfterDelay(std::move(callback), delay), order);
}

bool ProcessAggregator::UnregisterCoroutineProcessor(CoroutineHandle processor) {
    if (!processor) {
        return false;
    }
    // Completion must be read before `Stop`, which would make it true. The by-value parameter
    // keeps the processor alive after the list's handle is erased.
    const bool wasRunningHere = std::erase(_processors, processor) > 0 && !processor->IsCompleted();
    processor->Stop();
    return wasRunningHere;
}

void ProcessAggregator::Uninit() {
    // The list is detached first, since `Stop` raises `OnComplete`, whose listeners may register
    // or unregister here while the loop runs.
    for (const CoroutineHandle& processor : std::exchange(_processors, {})) {
        processor->Stop();
    }
}

std::string ProcessAggregator::GetDebugInfo() const {
    std::string text;
    for (const CoroutineHandle& processor : _processors) {
        if (!processor->IsCompleted()) {
            text += processor->ToString() + '\n';
        }
    }
    return text;
}

} // namespace Core
