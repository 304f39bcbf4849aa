/*
 * Measures how long tracking one currency event takes when 20 or 20,000 others were tracked just
 * before it.
 */
#include "brevanto/brevanto_sdk_root.h"
#include "engine/base/log.h"
#include "engine/base/temporary_folder.h"
#include "engine/runtime.h"
#include "platform/attribution/local_attribution_service.h"

#include <benchmark/benchmark.h>

namespace {

/// What one event costs the frame while that many are waiting in the stash.
void TrackEvent(benchmark::State& state) {
    // Log output would otherwise be part of the measured time.
    Engine::Log::SetPrinting(false);
    const Engine::TemporaryFolder folder;
    const Engine::Runtime runtime({.DataFolder = folder.Path()});
    Platform::LocalAttributionService attribution;
    Brevanto::BrevantoSdkRoot root({.Settings = Brevanto::BrevantoSDKSettings{.EventService = {"http://127.0.0.1:1"}}},
                                   attribution);
    const auto track = [&root] {
        root.TrackCurrencyGet({"Order_Bill"}, {Brevanto::EventCurrencyType::Soft, "Soft", 12, 345});
    };
    for (int waiting = 0; waiting < state.range(); ++waiting) {
        track();
    }
    for ([[maybe_unused]] auto iteration : state) {
        track();
    }
}
// The timed calls add events too, so the iterations are fixed: 200 of them take the first case
// from 20 tracked events to 220 and the second from 20,000 to 20,200.
BENCHMARK(TrackEvent)->Arg(20)->Arg(20'000)->Iterations(200)->Unit(benchmark::kMicrosecond);

} // namespace
