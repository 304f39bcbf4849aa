/*
 * Checks the coroutine scheduler and its process aggregator by ticking a hand-driven clock and
 * comparing the text that running routines leave behind. Small routines built by EveryTick, Once
 * and Yield append to one shared trace, so a string such as "abcd" shows both which routines ran
 * and in what order. Waits are measured in whole ticks, not seconds. The last test leaves the
 * fixture aside and drives the engine-based time source through a test engine.
 */
#include "core/coroutines/coroutine_exceptions.h"
#include "core/coroutines/result_extractor.h"
#include "core/time/ticker_time_provider.h"
#include "engine/scene/object.h"
#include "support/test_engine.h"
#include "support/test_scheduler.h"

#include <gmock/gmock.h>

namespace Core {
namespace {

using Engine::NextFrame;
using Engine::Routine;
using testing::ElementsAre;
using Action = std::function<void()>;

// The action is taken by value so that the coroutine frame owns it while suspended. The loop has
// no exit: the routine ends when the action throws or when it is stopped from outside.
Routine EveryTick(Action action) {
    for (;;) {
        action();
        co_yield NextFrame;
    }
}

Routine Once(Action action) {
    action();
    co_return;
}

// The instruction may be a wait, a plain value or another routine. The follow-up runs only if the
// routine is resumed after it.
template <typename T>
Routine Yield(T instruction, Action then = [] {}) {
    co_yield std::move(instruction);
    then();
}

class Coroutines : public testing::Test {
protected:
    Action Note(std::string text) {
        return [this, text] { _trace += text; };
    }

    std::string TraceOfTick() {
        _clock.Tick();
        return std::exchange(_trace, {});
    }

    /// The tick, counted from 1, in which a routine goes on after yielding the instruction; 0 if it never does.
    template <typename T>
    int ResumeTick(T instruction) {
        const auto routine = _processes->RegisterCoroutine(Yield(std::move(instruction)));
        // _tick is set before the clock moves, so a condition that reads it sees the number of the
        // tick it is evaluated in. A wait still open after 19 ticks counts as endless.
        for (_tick = 1; _tick < 20; ++_tick) {
            if (_clock.Tick(); routine->IsCompleted()) {
                return _tick;
            }
        }
        return 0;
    }

    Testing::ManualTimeProvider _clock;
    Testing::TestScheduler _scheduler{_clock};
    Owned<ProcessAggregator> _processes = DependencyScope::Game().Create<ProcessAggregator>();
    std::string _trace;
    int _tick = 0;
};

TEST_F(Coroutines, RunByOrderThenByArrivalAndNeverInsideTheirRegistration) {
    // Registered as a, d, b, c but run as a, b, c, d: a and b share the default order and keep
    // their arrival, ahead of UpdateViews and MoveCamera.
    _processes->RegisterCoroutine(EveryTick(Note("a")));
    _processes->RegisterCoroutine(EveryTick(Note("d")), CoroutineOrder::MoveCamera);
    _processes->RegisterCoroutine(EveryTick(Note("b")));
    _processes->RegisterCoroutine(EveryTick(Note("c")), CoroutineOrder::UpdateViews);
    EXPECT_EQ(_trace, "");
    EXPECT_EQ(TraceOfTick(), "abcd");
}

TEST_F(Coroutines, StartedDuringATickRunInItOnce) {
    _processes->RegisterCoroutine(EveryTick(Note("a")));
    // Within the first tick, s registers E at 500 and L at 0. L goes next, as its order is lower
    // than that of the waiting b, while E queues behind b, which arrived earlier at the same
    // order.
    _processes->RegisterCoroutine(Once([&] {
                                      _processes->RegisterCoroutine(EveryTick(Note("E")), 500);
                                      _processes->RegisterCoroutine(EveryTick(Note("L")), 0);
                                      _trace += "s";
                                  }),
                                  500);
    _processes->RegisterCoroutine(EveryTick(Note("b")), 500);
    EXPECT_EQ(TraceOfTick(), "asLbE");
    EXPECT_EQ(TraceOfTick(), "aLbE");
}

TEST_F(Coroutines, WaitsEndInTheRightTick) {
    EXPECT_EQ(ResumeTick(NextFrame), 2);
    EXPECT_EQ(ResumeTick(CoroutineSystemWaitForSeconds(0)), 2);
    EXPECT_EQ(ResumeTick(CoroutineSystemWaitForSeconds(0.25)), 3);
    EXPECT_EQ(ResumeTick(CoroutineSystemWaitForSecondsOrUntil(10, [&] { return _tick == 3; })), 3);
    EXPECT_EQ(ResumeTick(CoroutineSystemWaitForSecondsOrUntil(0.35, [] { return false; })), 4);
    EXPECT_EQ(ResumeTick(Engine::WaitUntil{[&] { return _tick == 5; }}), 5);
    // A nested routine that ends at once resumes its parent in tick 2, as NextFrame does. Three
    // levels around the 0.25 s wait end in tick 3 like the bare wait, so nesting adds no ticks.
    EXPECT_EQ(ResumeTick(Once([] {})), 2);
    EXPECT_EQ(ResumeTick(Yield(Yield(CoroutineSystemWaitForSeconds(0.25)))), 3);
    // Scaled time stands still from here on, so waits that depend on it must be checked above this
    // line.
    _clock.TimeScale = 0;
    EXPECT_EQ(ResumeTick(CoroutineSystemWaitForSeconds(0.25, true)), 3);
    EXPECT_EQ(ResumeTick(CoroutineSystemWaitForSeconds(0.25)), 0);
}

TEST_F(Coroutines, RefuseTheEnginesWaitsAndHandles) {
    EXPECT_THAT([&] { ResumeTick(Engine::WaitForSeconds{1}); },
                testing::ThrowsMessage<ScenicYieldInstructionNotSupportedException>(
                    testing::EndsWith("analogue Core.CoroutineSystemWaitForSeconds")));
    EXPECT_THROW(ResumeTick(Engine::WaitForEndOfFrame()), ScenicYieldInstructionNotSupportedException);
    EXPECT_THROW(ResumeTick(_processes->FireAfterDelay([] {})), UsingCoroutineProcessorInYieldingException);
    EXPECT_THROW(ResumeTick(CoroutineSystemWaitForSecondsOrUntil(1, nullptr)), Engine::ArgumentException);
}

TEST_F(Coroutines, AnExtractorKeepsTheLastValueOfItsType) {
    ResultExtractor<int> number(Yield(Yield(5)));
    ResultExtractor<int> text(Yield(std::string("five")));
    // The inner 5 travels up through the nested routines and the extractor into the outer handle.
    // The string is no int, so the other result stays 0.
    const auto outer = _processes->RegisterCoroutine(Yield(number.Run()));
    _processes->RegisterCoroutine(Yield(text.Run()));
    _clock.Tick(3);
    EXPECT_EQ(number.Result(), 5);
    EXPECT_EQ(text.Result(), 0);
    EXPECT_EQ(std::any_cast<int>(outer->Result()), 5);
}

TEST_F(Coroutines, TearingDownTheOwnerInANestedStepResumesNothing) {
    // Tick 2 resumes the innermost routine, which destroys the aggregator. Both outer follow-ups
    // must then be skipped, while the handle, still held here, reports completion once.
    const auto routine = _processes->RegisterCoroutine(
        Yield(Yield(Yield(NextFrame, [&] { _processes.reset(); }), Note("middle")), Note("outer")));
    int completions = 0;
    routine->OnComplete.Subscribe([&](ICoroutineProcessor&) { ++completions; });
    _clock.Tick(4);
    EXPECT_EQ(_trace, "");
    EXPECT_EQ(completions, 1);
}

TEST_F(Coroutines, APausedWaitDoesNotCountDown) {
    const auto routine = _processes->FireAfterDelay(Note("fired"), 0.25f);
    _clock.Tick();
    routine->Pause();
    // The wait needs three running ticks: one before the pause and two after it. These ten don't
    // count.
    _clock.Tick(10);
    routine->Resume();
    EXPECT_EQ(TraceOfTick(), "");
    EXPECT_EQ(TraceOfTick(), "fired");
    EXPECT_THAT([&] { routine->Pause(); }, testing::ThrowsMessage<CoroutineWrongStateException>(
                                               "Can't change coroutine state from Completed to Paused"));
}

TEST_F(Coroutines, AnErrorEndsOneCoroutineAndGoesToItsOwnHandlerFirst) {
    const auto fail = [] { throw Engine::Exception("!"); };
    CoroutineManager& scheduler = _scheduler.Coroutines;
    scheduler.OnError.Subscribe([&](std::exception_ptr) { _trace += "general "; });
    scheduler.StartCoroutine(Engine::Token::Forever(), EveryTick(fail), 0, [&](auto) { _trace += "own "; });
    _processes->RegisterCoroutine(Yield(EveryTick(fail)));
    _processes->RegisterCoroutine(EveryTick(Note("next")));
    // Two routines fail, but "general" appears once: the error with its own handler doesn't reach
    // OnError, the one from the nested routine does. The second tick shows that neither runs
    // again.
    EXPECT_EQ(TraceOfTick(), "own general next");
    EXPECT_EQ(TraceOfTick(), "next");
}

// A coroutine's own handler belongs to its target, so once a failing step has torn the target down the general one
// hears of the error instead.
TEST_F(Coroutines, AnErrorAfterItsTargetWentGoesToTheGeneralHandler) {
    auto target = std::make_unique<Engine::Lifetime>();
    _scheduler.Coroutines.OnError.Subscribe([&](std::exception_ptr) { _trace += "general"; });
    _scheduler.Coroutines.StartCoroutine(target->GetToken(), Once([&] {
                                             target.reset();
                                             throw Engine::Exception("!");
                                         }),
                                         0, [&](auto) { _trace += "own "; });
    EXPECT_EQ(TraceOfTick(), "general");
}

TEST_F(Coroutines, EndWithTheirTargetOrTheScheduler) {
    Engine::Lifetime expiring;
    Engine::Lifetime stopped;
    CoroutineManager& scheduler = _scheduler.Coroutines;
    scheduler.StartCoroutine(expiring.GetToken(), EveryTick(Note("a")));
    scheduler.StartCoroutine(stopped.GetToken(), EveryTick(Note("b")));
    const auto last = _processes->RegisterCoroutine(EveryTick(Note("c")));
    expiring.End();
    scheduler.StopAllCoroutinesForTarget(stopped.GetToken());
    EXPECT_EQ(TraceOfTick(), "c");
    scheduler.UninitManager();
    EXPECT_TRUE(last->IsCompleted());
}

TEST_F(Coroutines, AnAggregatorStopsOnlyItsOwnAndStaysUsable) {
    ProcessAggregator other(_scheduler.Coroutines);
    const auto foreign = other.RegisterCoroutine(EveryTick(Note("o")));
    _processes->RegisterCoroutine(EveryTick(Note("a")));
    _processes->Uninit();
    // Skips the coming tick and runs in the one after it, so f shows up only in the second trace.
    _processes->FireOnNextFrame(Note("f"));
    EXPECT_EQ(TraceOfTick(), "o");
    EXPECT_FALSE(_processes->UnregisterCoroutineProcessor(foreign));
    EXPECT_EQ(TraceOfTick(), "f");
    EXPECT_EQ(_processes->GetDebugInfo(), "");
}

TEST(TickerTimeProvider, ReportsASubscribersErrorAndComesBackFreshWhenDestroyed) {
    Testing::TestEngine engine;
    TickerTimeProvider& ticker = TickerTimeProvider::Instance();
    int laterCalls = 0;
    auto failing = ticker.OnUpdate.Subscribe([] { throw Engine::Exception("broken"); });
    // The throwing subscriber comes first and cuts off the rest of that update. In the first step
    // its error reaches the engine, in the second OnError cancels it, and only the third step gets
    // to this counter, hence 1.
    ticker.OnUpdate.Subscribe([&] { ++laterCalls; });
    engine.Step();
    EXPECT_THAT(engine.TakeExceptions(), ElementsAre(testing::HasSubstr("broken")));

    ticker.OnError.Subscribe([&](std::exception_ptr) { failing.Cancel(); });
    engine.Step(2);
    EXPECT_EQ(laterCalls, 1);

    Engine::DestroyImmediate(ticker.GetObject());
    EXPECT_FALSE(TickerTimeProvider::Instance().OnUpdate.HasSubscribers());
}

} // namespace
} // namespace Core
