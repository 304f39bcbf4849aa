#pragma once

#include "engine/base/routine.h"

#include <chrono>

namespace AppSystems::Loader {

/// Spreads a task's long work over frames, in slices of real time, so that the loader screen keeps moving.
class SlicedWork {
public:
    explicit SlicedWork(int workTimeMs) : _slice(workTimeMs) {}

    bool MustInterrupt() const { return Clock::now() - _startTime >= _slice; }

    /// Waits one frame and begins a new slice.
    Engine::Routine SkipFrame() {
        co_yield Engine::NextFrame;
        _startTime = Clock::now();
    }

    Engine::Routine ContinueWorkOrSkipFrame() { return MustInterrupt() ? SkipFrame() : Engine::Routine(); }

private:
    using Clock = std::chrono::steady_clock;

    std::chrono::milliseconds _slice;
    Clock::time_point _startTime = Clock::now();
};

} // namespace AppSystems::Loader
