/*
 * Gathers the durations of updates, whole frames and saves in histograms, and turns them into one
 * JSON line with live counts from the engine. Frames are handed in by the caller, while saves
 * arrive through a subscription. Taking a report empties the histograms and restarts the wall
 * clock.
 */
#include "playtest/frame_stats.h"

#include "core/coroutines/coroutine_manager.h"
#include "core/injection/dependency_scope.h"
#include "engine/render/gpu/gl.h"
#include "engine/scene/scene_graph.h"
#include "services/saving/save_trigger_manager.h"

#include <unistd.h>

#include <fstream>

namespace Playtest {
namespace {

// The second number in statm is the resident size in pages, so the first is read and overwritten.
// 25600 pages of 4096 bytes give 100 MiB; an unreadable file gives 0.
double ResidentMiB() {
    std::int64_t pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return static_cast<double>(pages * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

} // namespace

FrameStats::FrameStats() {
    // The callback holds this object's address, so the object must stay where it was built.
    AppSystems::SaveTriggerManager::OnSaveTimed.Subscribe(_lifetime.GetToken(),
                                                          [this](Clock::duration taken) { _saves.Add(taken); });
}

void FrameStats::AddFrame(Clock::duration update, Clock::duration whole) {
    _updates.Add(update);
    _frames.Add(whole);
}

std::string FrameStats::TakeReport() {
    const auto* scheduler = Core::DependencyScope::Application().TryResolve<Core::CoroutineManager>();
    const auto& drawn = Engine::DrawStats::Current();
    const std::chrono::duration<double> wall = Clock::now() - std::exchange(_since, Clock::now());
    const Histogram updates = std::exchange(_updates, {});
    const Histogram frames = std::exchange(_frames, {});
    const Histogram saves = std::exchange(_saves, {});
    return fmt::format(
        R"({{"frames":{},"wall_seconds":{:.3f},"update_ms_p50":{},"update_ms_p99":{},"update_ms_max":{},)"
        R"("frame_ms_p50":{},"draw_calls":{},"ui_draw_calls":{},"triangles":{},"saves":{},"save_ms_p50":{},)"
        R"("objects":{},"coroutines":{},"subscriptions":{},"rss_mib":{:.1f}}})",
        frames.Count(), wall.count(), updates.PercentileMs(0.5), updates.PercentileMs(0.99), updates.PercentileMs(1),
        frames.PercentileMs(0.5), drawn.DrawCalls, drawn.InterfaceDrawCalls, drawn.Triangles, saves.Count(),
        saves.PercentileMs(0.5), Engine::SceneGraph::LiveObjects, scheduler != nullptr ? scheduler->RunningCount() : 0,
        Engine::Subscription::LiveCount(), ResidentMiB());
}

// Rounds down to three leading digits: 1234567 ns is divided by a unit of 10000 and kept as
// 1230000. Values below 1000 stay exact, and each further power of ten adds at most 900 keys.
void FrameStats::Histogram::Add(Clock::duration duration) {
    const std::int64_t nanoseconds = std::chrono::nanoseconds(duration).count();
    std::int64_t unit = 1;
    while (nanoseconds / unit >= 1000) {
        unit *= 10;
    }
    ++_byNanoseconds[nanoseconds / unit * unit];
    ++_count;
}

// Walks the durations upwards until the share is covered: of 200 entries, 0.99 needs 198. A share
// of 1 gives the longest, as rounded by Add, and an empty histogram gives 0.
double FrameStats::Histogram::PercentileMs(double share) const {
    std::int64_t seen = 0;
    for (const auto& [nanoseconds, count] : _byNanoseconds) {
        seen += count;
        if (static_cast<double>(seen) >= share * static_cast<double>(_count)) {
            return static_cast<double>(nanoseconds) / 1e6;
        }
    }
    return 0;
}

} // namespace Playtest
