#include "services/time/timer_processor_manager.h"

#include <fmt/format.h>

#include <utility>

#include "engine/base/log.h"
#include "services/time/timers_manager.h"

namespace AppSystems {

TimerProcessorManager::TimerProcessorManager(Core::CoroutineManager& coroutines, TimersManager& timers)
    : _timers(timers), _coroutines(coroutines) {}

void TimerProcessorManager::Init() {
    _coroutines.StartCoroutine(_lifetime.GetToken(), Update());
}

void TimerProcessorManager::Uninit() {
    _coroutines.StopAllCoroutinesForTarget(_lifetime.GetToken());
    _timersToAdd.clear();
    // Marked, not erased, since a callback may have called this in the middle of an update.
    for (TimerProcessor& processor : _processors) {
        processor.Done = true;
    }
}

void TimerProcessorManager::RegisterProcessor(const void* container, const std::string& timerId,
                                              std::function<void()> onComplete, bool fireIfAlreadyExpired) {
    if (!_timers.CheckTimerExists(timerId)) {
        Engine::Log::Error(fmt::format("Timer {} does not exist", timerId));
    } else if (!_timers.CheckTimerExpired(timerId)) {
        _timersToAdd.push_back({container, timerId, std::move(onComplete)});
    } else if (fireIfAlreadyExpired && onComplete) {
        onComplete();
    }
}

void TimerProcessorManager::UnregisterContainer(const void* container) {
    std::erase_if(_timersToAdd, [&](const TimerProcessor& processor) { return processor.Container == container; });
    for (TimerProcessor& processor : _processors) {
        processor.Done = processor.Done || processor.Container == container;
    }
}

Engine::Routine TimerProcessorManager::Update() {
    while (true) {
        for (TimerProcessor& processor : _processors) {
            FireIfExpired(processor);
        }
        std::erase_if(_processors, [](const TimerProcessor& processor) { return processor.Done; });
        _processors.splice(_processors.end(), _timersToAdd);
        co_yield Engine::NextFrame;
    }
}

void TimerProcessorManager::FireIfExpired(TimerProcessor& processor) {
    processor.Done = processor.Done || !_timers.CheckTimerExists(processor.TimerId);
    if (processor.Done || !_timers.CheckTimerExpired(processor.TimerId)) {
        return;
    }
    processor.Done = true;
    if (processor.OnComplete) {
        processor.OnComplete();
    }
}

} // namespace AppSystems
