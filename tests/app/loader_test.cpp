/*
 * Checks what a loader reports while it runs a list of tasks, and that a failing task ends the
 * run. Run builds the tasks from its template arguments, writes each notification down as text in
 * the order of arrival and returns the list for comparison.
 */
#include "app/loader/loader_tasks.h"
#include "app/loader/logic_loader.h"
#include "app/loader/sliced_work.h"
#include "services/settings/build_info.h"
#include "support/log_recorder.h"
#include "support/test_scheduler.h"

#include <gmock/gmock.h>

namespace AppSystems::Loader {
namespace {

using testing::ElementsAre;

struct SlowTask : LoadLocalizationTask {
    // The co_yield makes this a coroutine that can spread over frames.
    Engine::Routine Execute(LogicLoaderTasksContext /*context*/) override {
        SlicedWork work(0);
        co_yield work.ContinueWorkOrSkipFrame();
    }
};

struct FailingTask : LoaderTask {
    // Without a co_yield this is a plain function, so it throws at the call itself, before there
    // is a routine to step.
    Engine::Routine Execute(LogicLoaderTasksContext /*context*/) override { throw Engine::Exception("Burnt"); }
};

class LoaderTest : public testing::Test {
protected:
    LoaderTest() { Core::DependencyScope::Application().Bind(&_build); }

    /// What the loader screen is told during a run of these tasks.
    template <typename... Tasks>
    std::vector<std::string> Run() {
        // The fold adds the tasks in the order of the template arguments; with none the pipeline
        // stays empty.
        Pipeline tasks;
        (tasks.push_back(std::make_unique<Tasks>()), ...);
        LogicLoader loader(std::move(tasks));
        std::vector<std::string> told;
        loader.OnProgress.Subscribe([&](float progress) { told.push_back(fmt::format("{:.2f}", progress)); });
        loader.OnHintsKnown.Subscribe([&](const auto&) { told.emplace_back("hints"); });
        loader.OnFinished.Subscribe([&] { told.emplace_back("finished"); });
        loader.OnFailed.Subscribe([&](const auto& error) { told.push_back(Engine::MessageOf(error)); });
        // Subscriptions come first, or the opening report of 0.00 could be missed.
        loader.Start();
        _clock.Tick(20);
        return told;
    }

    Testing::ManualTimeProvider _clock;
    Testing::TestScheduler _scheduler{_clock};
    BuildInfo _build;
};

TEST_F(LoaderTest, ReportsProgressAroundEachTask) {
    EXPECT_THAT(Run<>(), ElementsAre("finished"));
    // Progress is told before and after each task, so with two tasks 0.50 appears twice. The extra
    // parentheses keep the comma in the template arguments from splitting the macro's.
    EXPECT_THAT((Run<SlowTask, SlowTask>()), ElementsAre("0.00", "0.50", "hints", "0.50", "1.00", "hints", "finished"));
}

TEST_F(LoaderTest, StopsAtTheFirstFailure) {
    const Testing::LogRecorder log;
    // Neither 0.50 nor "finished" follows, so the second task is not reached.
    EXPECT_THAT((Run<FailingTask, SlowTask>()), ElementsAre("0.00", "Burnt"));
    EXPECT_THAT(log.Lines, ElementsAre("[AppSystems.Loader.LogicLoader] Exception occured"));
}

} // namespace
} // namespace AppSystems::Loader
