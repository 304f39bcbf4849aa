/*
 * Runs coroutines once per frame, in ascending order number, for as long as their targets live.
 * StartCoroutine inserts an entry into a sorted list, and the time provider's update event walks
 * that list. Stopping only marks an entry's processor; the entry itself is removed during a later
 * step of the walk. A time provider must be set before anything is started.
 */
#include "core/coroutines/coroutine_manager.h"

#include "core/coroutines/enumerator_coroutine_processor.h"
#include "core/time/time_provider.h"
#include "engine/base/exception.h"
#include "engine/base/log.h"

#include <algorithm>

namespace Core {

CoroutineManager::~CoroutineManager() {
    _tick.Cancel();
    Engine::Log::Guard([this] { StopAllCoroutines(); });
    // A routine may hold its own handle among its locals.
    for (Entry& entry : _coroutines) {
        entry.CoroutineProcessor->ReleaseRoutine();
    }
}

void CoroutineManager::SetTimeProvider(ITimeProvider* timeProvider) {
    // The old subscription ends first, so two providers never drive the list together. With null
    // the entries stay but no longer advance.
    _tick.Cancel();
    _timeProvider = timeProvider;
    if (timeProvider != nullptr) {
        _tick = timeProvider->OnUpdate.Subscribe([this] { HandleFrameUpdate(); });
    }
}

CoroutineHandle CoroutineManager::StartCoroutine(Engine::Token target, Engine::Routine enumerator, int order,
                                                 ErrorCallback handlerError) {
    if (_timeProvider == nullptr) {
        throw Engine::InvalidOperationException("_timeProvider");
    }
    auto processor = std::make_shared<EnumeratorCoroutineProcessor>(*_timeProvider, std::move(enumerator));
    // Searching from the back puts the newcomer after its equals, which therefore run in the order
    // they were started. With orders 0, 0, 5, a new 0 goes third; if none is as low, it goes
    // first.
    const auto before = std::find_if(_coroutines.rbegin(), _coroutines.rend(),
                                     [order](const Entry& entry) { return entry.Order <= order; });
    // The previous index marks the entry as not yet run: one started during tick 7 gets 6 and is
    // still due in tick 7.
    _coroutines.insert(before.base(), {std::move(target), processor, order, _updateIndex - 1, std::move(handlerError)});
    _lowestAddedOrder = std::min(_lowestAddedOrder, order);
    return processor;
}

void CoroutineManager::StopAllCoroutinesForTarget(const Engine::Token& target) {
    for (Entry& entry : _coroutines) {
        if (entry.Target == target) {
            // The entry is not erased here, since a coroutine may call this while the update loop
            // stands on an entry.
            entry.CoroutineProcessor->Stop();
        }
    }
}

void CoroutineManager::StopAllCoroutines() {
    for (Entry& entry : _coroutines) {
        entry.CoroutineProcessor->Stop();
    }
}

int CoroutineManager::RunningCount() const {
    return static_cast<int>(std::ranges::count_if(
        _coroutines, [](const Entry& entry) { return !entry.CoroutineProcessor->IsCompleted(); }));
}

void CoroutineManager::Uninit() {
    SetTimeProvider(nullptr);
    OnError.Clear();
    StopAllCoroutines();
}

void CoroutineManager::HandleFrameUpdate() {
    ++_updateIndex;
    for (auto entry = _coroutines.begin(); entry != _coroutines.end();) {
        // Marks the entry and tests the old mark in one step, so that a walk begun again skips
        // those that already ran in this tick.
        if (std::exchange(entry->UpdateIndex, _updateIndex) == _updateIndex) {
            ++entry;
            continue;
        }
        // Resets the minimum, which StartCoroutine lowers. If an entry of order 5 starts one of
        // order 2, the minimum falls to 2 and the walk restarts from the front.
        const int order = _lowestAddedOrder = entry->Order;
        UpdateEntry(*entry);
        if (entry->CoroutineProcessor->IsCompleted()) {
            // A caller's handle can keep the processor alive after the entry is gone, so the
            // routine is released separately.
            entry->CoroutineProcessor->ReleaseRoutine();
            entry = _coroutines.erase(entry);
        } else {
            ++entry;
        }
        // A newcomer runs in the tick that starts it. Only one of a lower order lies behind us.
        if (_lowestAddedOrder < order) {
            entry = _coroutines.begin();
        }
    }
}

void CoroutineManager::UpdateEntry(Entry& entry) {
    try {
        if (entry.Target.IsAlive()) {
            entry.CoroutineProcessor->Update();
        } else {
            entry.CoroutineProcessor->Stop();
        }
    } catch (...) {
        // Stopped before any handler runs, so the failed coroutine does not go on, whatever the
        // handler does.
        entry.CoroutineProcessor->Stop();
        // The handler belongs to the target, which the failed step may have torn down.
        if (entry.HandlerError && entry.Target.IsAlive()) {
            entry.HandlerError(std::current_exception());
        } else if (OnError.HasSubscribers()) {
            OnError.Invoke(std::current_exception());
        } else {
            // With no handler to take it, the exception leaves the frame update, and the entries
            // behind this one do not run in that tick.
            throw;
        }
    }
}

} // namespace Core
