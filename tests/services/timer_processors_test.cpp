/*
 * Checks that the processor manager can be stopped and started again without disturbing other
 * coroutines. It compares the scheduler's count of running coroutines around InitManager and
 * UninitManager.
 */
#include "services/services_fixture.h"
#include "services/time/timer_processor_manager.h"
#include "services/time/timers_manager.h"

namespace AppSystems {
namespace {

// Never completes, so it stands for an unrelated coroutine that a stop must leave alone.
Engine::Routine EveryFrame() {
    for (;;) {
        co_yield Engine::NextFrame;
    }
}

using TimerProcessors = Testing::ServicesTest;

TEST_F(TimerProcessors, StoppingEndsTheirRoutineAloneAndAStartBeginsAnother) {
    TimersManager timers;
    timers.InitManager();
    timers.SetTimer("rice", Noon + 1000, false, false);
    TimerProcessorManager processors(_scheduler.Coroutines, timers);
    const auto other = _scheduler.Coroutines.StartCoroutine(Engine::Token::Forever(), EveryFrame());
    // Taken after the other coroutine has started, so that the processors' own routine is the only
    // difference.
    const int running = _scheduler.Coroutines.RunningCount();
    std::vector<std::string> fired;

    processors.InitManager();
    processors.RegisterProcessor(this, "rice", [&] { fired.emplace_back("before"); }, false);
    _engine.Step();
    EXPECT_EQ(_scheduler.Coroutines.RunningCount(), running + 1);
    processors.UninitManager();
    EXPECT_EQ(_scheduler.Coroutines.RunningCount(), running);
    EXPECT_FALSE(other->IsCompleted());

    processors.InitManager();
    // The timer is still pending after one frame. Only this callback runs when it expires; the one
    // registered before the stop is gone.
    processors.RegisterProcessor(this, "rice", [&] { fired.emplace_back("after"); }, false);
    _engine.Wait(2);
    EXPECT_THAT(fired, testing::ElementsAre("after"));
}

} // namespace
} // namespace AppSystems
