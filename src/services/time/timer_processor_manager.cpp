/*
 * A coroutine looks once a frame at the callbacks that wait for timers and calls those whose timer
 * has run out. Registration only queues a callback and unregistration marks the owner, so neither
 * changes the lists being walked when a callback calls back in here. The marks and the queue are
 * settled at the end of the pass, before the coroutine yields.
 */
#include "services/time/timer_processor_manager.h"

#include <fmt/format.h>

#include <algorithm>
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
    for (Owner& owner : _processors) {
        owner.Unregistered = true;
    }
}

void TimerProcessorManager::RegisterProcessor(const void* container, const std::string& timerId,
                                              std::function<void()> onComplete, bool fireIfAlreadyExpired) {
    if (!_timers.CheckTimerExists(timerId)) {
        Engine::Log::Error(fmt::format("Timer {} does not exist", timerId));
    } else if (!_timers.CheckTimerExpired(timerId)) {
        _timersToAdd.push_back({container, timerId, std::move(onComplete)});
    } else if (fireIfAlreadyExpired && onComplete) {
        // Runs inside the registration, so the callback is over before the caller gets control
        // back.
        onComplete();
    }
}

void TimerProcessorManager::UnregisterContainer(const void* container) {
    // Queued ones go too: the owner may be gone by the time they would be called.
    std::erase_if(_timersToAdd, [&](const Timer& timer) { return timer.Container == container; });
    for (Owner& owner : _processors) {
        owner.Unregistered = owner.Unregistered || owner.Container == container;
    }
}

Engine::Routine TimerProcessorManager::Update() {
    while (true) {
        for (Owner& owner : _processors) {
            for (TimerProcessor& processor : owner.Processors) {
                // Tested again for each processor, since a callback earlier in the same list may
                // have unregistered this owner.
                if (!owner.Unregistered) {
                    FireIfExpired(processor);
                }
            }
        }
        // Marked owners go before the queue is added, so one that unregistered and registered
        // again during the pass gets a fresh entry instead of losing the new callback with the old
        // ones.
        std::erase_if(_processors, [](const Owner& owner) { return owner.Unregistered; });
        for (Owner& owner : _processors) {
            std::erase_if(owner.Processors, [](const TimerProcessor& processor) { return processor.Done; });
        }
        for (Timer& timer : std::exchange(_timersToAdd, {})) {
            ProcessorsOf(timer.Container).push_back({std::move(timer.TimerId), std::move(timer.OnComplete)});
        }
        co_yield Engine::NextFrame;
    }
}

std::list<TimerProcessorManager::TimerProcessor>& TimerProcessorManager::ProcessorsOf(const void* container) {
    const auto owner = std::ranges::find(_processors, container, &Owner::Container);
    return owner != _processors.end() ? owner->Processors : _processors.emplace_back(container).Processors;
}

void TimerProcessorManager::FireIfExpired(TimerProcessor& processor) {
    // Existence is checked first because CheckTimerExpired throws for an unknown id.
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
