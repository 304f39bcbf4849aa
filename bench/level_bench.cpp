#include "core/serialization/serializer.h"
#include "engine/runtime.h"
#include "logic/headless_level.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

/// The last level with everything bought and the highest reputation, some minutes into its day.
struct FullLevel {
    FullLevel() {
        const auto& ladder = Level.LevelDef(3).ReputationLevels.ReputationLevels;
        Level.LevelData().ReputationLevel.ReputationLevel = static_cast<int>(ladder.size()) - 1;
        Level.Start(3);
        Level.UnlockEverything();
        Level.UpgradeEverything(1000);
        Level.Profiles.Writes = false;
        Level.Run(300);
    }

    Engine::Runtime Runtime{{.DataFolder = std::filesystem::temp_directory_path() / "nerilo-bench", .Seed = 1}};
    Testing::HeadlessLevel Level{Runtime};
};

/// One frame at 60 a second of all the rules, quests included, but without the saves that they ask for.
void LogicFrame(benchmark::State& state) {
    constexpr int FramesPerWalk = 30;
    FullLevel full;
    full.Level.Step(1, 1.0f / 60);
    const int savesBefore = full.Level.Profiles.SaveCount;
    while (state.KeepRunningBatch(FramesPerWalk)) {
        for (int frame = 0; frame < FramesPerWalk; ++frame) {
            full.Level.TickRules();
        }
        full.Level.Walk();
    }
    state.counters["saves_per_game_second"] =
        60.0 * (full.Level.Profiles.SaveCount - savesBefore) / static_cast<double>(state.iterations());
}
BENCHMARK(LogicFrame)->Unit(benchmark::kMicrosecond);

void WriteProfile(benchmark::State& state) {
    FullLevel full;
    const Core::SharedSerializer serializer;
    for (auto _ : state) {
        benchmark::DoNotOptimize(serializer.SerializeString(full.Level.Data()));
    }
    state.counters["bytes"] = static_cast<double>(serializer.SerializeString(full.Level.Data()).size());
}
BENCHMARK(WriteProfile)->Unit(benchmark::kMicrosecond);

} // namespace
