/*
 * Measures what a frame costs the coroutine scheduler, and what invoking an event costs. The two
 * tick benchmarks share MeasureTick, which registers the coroutines before the timed loop and then
 * only advances a manual clock; they differ in whether the coroutines wake on a tick or stay
 * asleep.
 */
#include "support/test_scheduler.h"

#include <benchmark/benchmark.h>

namespace {

Engine::Routine Count(unsigned* steps) {
    for (;;) {
        ++*steps;
        co_yield Engine::NextFrame;
    }
}

// The wait is far longer than the benchmark's clock is meant to reach, so a tick pays for a
// waiting coroutine and not for resuming it.
Engine::Routine Sleep() {
    co_yield Core::CoroutineSystemWaitForSeconds(1e12);
}

template <typename MakeRoutine>
void MeasureTick(benchmark::State& state, MakeRoutine makeRoutine) {
    Testing::ManualTimeProvider clock;
    Testing::TestScheduler scheduler(clock);
    Core::ProcessAggregator processes(scheduler.Coroutines);
    for (int count = 0; count < state.range(0); ++count) {
        processes.RegisterCoroutine(makeRoutine());
    }
    for ([[maybe_unused]] auto iteration : state) {
        clock.Tick();
    }
    // Counts coroutine ticks, so the rates for 1,000 and 10,000 coroutines compare directly: 500
    // iterations with 1,000 of them make 500,000 items.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void TickRunningCoroutines(benchmark::State& state) {
    unsigned steps = 0;
    MeasureTick(state, [&] { return Count(&steps); });
}
BENCHMARK(TickRunningCoroutines)->Arg(1'000)->Arg(10'000);

void TickWaitingCoroutines(benchmark::State& state) {
    MeasureTick(state, Sleep);
}
BENCHMARK(TickWaitingCoroutines)->Arg(1'000)->Arg(10'000);

void InvokeEvent(benchmark::State& state) {
    Core::GameEvent<int> event;
    Core::GameSubscribeAggregator subscriptions;
    for (int count = 0; count < state.range(0); ++count) {
        subscriptions.ListenGameEvent(event, [](int value) { benchmark::DoNotOptimize(value); });
    }
    for ([[maybe_unused]] auto iteration : state) {
        event.Invoke(1);
    }
}
BENCHMARK(InvokeEvent)->Arg(0)->Arg(1)->Arg(10);

} // namespace
