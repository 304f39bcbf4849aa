#pragma once

#include <functional>
#include <list>
#include <string>

#include "core/coroutines/coroutine_manager.h"
#include "core/managers/base_manager.h"

namespace AppSystems {

class TimersManager;

namespace TimerConstants {
inline constexpr const char* CleaningPointAppear = "cleaning_point_appear";
inline constexpr const char* CleaningFinished = "cleaning_finished";
inline constexpr const char* ShowcaseRefreshTemporary = "offer_showcase_temporary";
inline constexpr const char* ShowcaseRefreshPermanent = "offer_showcase_permanent";
} // namespace TimerConstants

/// Calls back, once, when a saved timer expires. A callback whose timer is removed first is dropped.
/// Callbacks are looked at owner by owner, in the order in which the owners began to wait, and each owner's in the
/// order of registration. An owner that waits again after it was unregistered comes last.
class TimerProcessorManager final : public Core::BaseManager {
public:
    TimerProcessorManager(Core::CoroutineManager& coroutines, TimersManager& timers);

    /// The callback is first looked at in the update after the next one. For a timer that has expired already it is
    /// called at once or not at all.
    void RegisterProcessor(const void* container, const std::string& timerId, std::function<void()> onComplete,
                           bool fireIfAlreadyExpired);
    /// Drops all of an owner's callbacks; may be called from one of them.
    void UnregisterContainer(const void* container);

private:
    struct TimerProcessor {
        std::string TimerId;
        std::function<void()> OnComplete;
        /// Fired or dropped.
        bool Done = false;
    };
    /// A registration that becomes a processor at the end of the next update.
    struct Timer {
        const void* Container = nullptr;
        std::string TimerId;
        std::function<void()> OnComplete;
    };
    /// One owner's processors. Its list stays when it empties, and with it the owner's place.
    struct Owner {
        const void* Container = nullptr;
        std::list<TimerProcessor> Processors;
        /// Left at the end of the update, since a callback may unregister its owner in the middle of one.
        bool Unregistered = false;
    };

    void Init() override;
    void Uninit() override;
    Engine::Routine Update();
    void FireIfExpired(TimerProcessor& processor);
    std::list<TimerProcessor>& ProcessorsOf(const void* container);

    TimersManager& _timers;
    Core::CoroutineManager& _coroutines;
    Engine::Lifetime _lifetime;
    std::list<Owner> _processors;
    std::list<Timer> _timersToAdd;
};

/// One owner's timer callbacks, dropped together when the owner is torn down.
class TimerProcessorAggregator {
public:
    explicit TimerProcessorAggregator(TimerProcessorManager& manager) : _manager(manager) {}
    TimerProcessorAggregator(const TimerProcessorAggregator&) = delete;
    TimerProcessorAggregator& operator=(const TimerProcessorAggregator&) = delete;
    ~TimerProcessorAggregator() { Uninit(); }

    void RegisterProcessor(const std::string& timerId, std::function<void()> onComplete, bool fireIfAlreadyExpired) {
        _manager.RegisterProcessor(this, timerId, std::move(onComplete), fireIfAlreadyExpired);
    }
    void Uninit() { _manager.UnregisterContainer(this); }

private:
    TimerProcessorManager& _manager;
};

} // namespace AppSystems
