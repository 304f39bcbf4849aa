#pragma once

#include "engine/base/lifetime.h"

#include <chrono>
#include <map>
#include <string>

namespace Playtest {

/// What frames and saves have cost since the last report.
class FrameStats {
public:
    using Clock = std::chrono::steady_clock;

    FrameStats();

    void AddFrame(Clock::duration update, Clock::duration whole);
    /// One line of JSON; the figures then start again.
    std::string TakeReport();

private:
    /// Counts durations by their first three digits, so that a long run does not grow.
    class Histogram {
    public:
        void Add(Clock::duration duration);
        std::int64_t Count() const { return _count; }
        double PercentileMs(double share) const;

    private:
        std::map<std::int64_t, std::int64_t> _byNanoseconds;
        std::int64_t _count = 0;
    };

    Clock::time_point _since = Clock::now();
    Histogram _updates;
    Histogram _frames;
    Histogram _saves;
    Engine::Lifetime _lifetime;
};

} // namespace Playtest
