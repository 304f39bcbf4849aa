/*
 * Checks timers, times of day and expiry callbacks against a simulated clock that stands at Noon
 * when a test begins. A test sets timers by name, registers callbacks through an owning
 * TimerProcessorAggregator, then turns the engine with Wait or Step. The callbacks append their
 * labels to _fired, so its content shows which ran and in what order.
 */
#include "services/services_fixture.h"
#include "services/time/timer_helper.h"
#include "services/time/timer_processor_manager.h"
#include "services/time/timers_manager.h"
#include "support/scoped_variable.h"

namespace AppSystems {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class TimeTest : public Testing::ServicesTest {
protected:
    TimeTest() {
        _timers.InitManager();
        _processors.InitManager();
    }

    std::function<void()> Note(const std::string& name) {
        return [this, name] { _fired.push_back(name); };
    }

    // Declared before _processors, whose initializer uses it; members are built in this order and
    // destroyed in reverse.
    TimersManager _timers;
    TimerProcessorManager _processors{_scheduler.Coroutines, _timers};
    std::vector<std::string> _fired;
};

TEST_F(TimeTest, OnlyTheGameClockFollowsTheTimeScale) {
    _timers.SetTimer("real", Noon + 5000, false, false);
    _timers.SetTimer("game", Noon + 5000, false, true);
    // With these flags a second SetTimer on a known name changes nothing: the timer keeps its
    // deadline and stays on the game clock.
    _timers.SetTimer("game", Noon, false, false);

    // Ten frozen seconds and one at double speed move the game clock by 0 * 10 + 2 * 1 = 2 s, so
    // 5000 - 2000 = 3000 ms remain. The real timer loses all 11 s and stands at 5000 - 11,000 =
    // -6000. The total time in game ignores the scale too.
    Engine::Time::SetTimeScale(0);
    _engine.Wait(10);
    Engine::Time::SetTimeScale(2);
    _engine.Wait(1);

    EXPECT_NEAR(_timers.GetTimeLeftMs("real"), -6000, 1);
    EXPECT_NEAR(_timers.GetTimeLeftMs("game"), 3000, 1);
    EXPECT_NEAR(_context.Data->Common.Time.TotalTimeInGameMs, 11'000, 1);
    EXPECT_TRUE(_timers.CheckTimerExpired("real"));
    EXPECT_EQ(_timers.GetTimeLeftMs("unknown"), 0);
    EXPECT_THROW(_timers.CheckTimerExpired("unknown"), Engine::Exception);
}

TEST_F(TimeTest, TimesOfDayAreOnTheLocalClock) {
    // A positive POSIX offset lies west of Greenwich, so noon UTC is 10:00 here. 9:30 has passed
    // and returns in 23.5 hours, while 10:00 is now and gives zero, not a whole day.
    const Testing::ScopedVariable tenInTheMorning("TZ", "WEST+2");
    EXPECT_EQ(TimerHelper::GetTimeTillTimestamp({9, 30}), 23h + 30min);
    EXPECT_EQ(TimerHelper::GetTimeTillTimestamp({10, 0}), 0h);
    const std::vector<Definitions::DayTime> times{{9, 0}, {10, 30}, {22, 0}};
    // The three times are 23 h, 30 min and 12 h away, and the nearest wins.
    EXPECT_EQ(TimerHelper::GetTimeSpanToNextClosestTimeIn24H(times), 30min);
    EXPECT_THROW(TimerHelper::GetTimeSpanToNextClosestTimeIn24H({}), Engine::Exception);
}

TEST_F(TimeTest, EachCallbackFiresOnceWhenItsTimerExpires) {
    TimerProcessorAggregator owner(_processors);
    _timers.SetTimer("rice", Noon + 1000, false, false);
    owner.RegisterProcessor("rice", Note("waiting"), false);
    owner.RegisterProcessor("unknown", Note("unknown"), true);
    _engine.Wait(0.9);
    EXPECT_TRUE(_fired.empty());

    _engine.Wait(1);
    // The timer has expired by now, at 1.9 s. The last argument decides whether a callback that
    // comes too late still runs.
    owner.RegisterProcessor("rice", Note("late and dropped"), false);
    owner.RegisterProcessor("rice", Note("late"), true);
    _engine.Wait(1);
    EXPECT_THAT(_fired, ElementsAre("waiting", "late"));
    EXPECT_EQ(_log.Count("Timer unknown does not exist"), 1);
}

TEST_F(TimeTest, ATornDownOwnerOrARemovedTimerLosesOnlyItsOwnCallbacks) {
    TimerProcessorAggregator survivor(_processors);
    auto doomed = std::make_unique<TimerProcessorAggregator>(_processors);
    _timers.SetTimer("rice", Noon + 1000, false, false);
    _timers.SetTimer("removed", Noon + 500, false, false);

    // The temporary owner dies at the end of this statement, before a frame has run, and takes its
    // callback with it.
    TimerProcessorAggregator(_processors).RegisterProcessor("rice", Note("gone while queued"), false);
    survivor.RegisterProcessor("removed", Note("removed"), false);
    // Destroys the owner from inside its own callback, in the middle of the update. Its next
    // callback must not run, yet the survivor's must.
    doomed->RegisterProcessor("rice", [&] { doomed.reset(); }, false);
    doomed->RegisterProcessor("rice", Note("gone during the update"), false);
    survivor.RegisterProcessor("rice", Note("survivor"), false);
    _engine.Step(2);
    // Two frames in, well before the 500 ms deadline, so the callback has been picked up but is
    // not yet due.
    _timers.RemoveTimer("removed");
    _engine.Wait(2);

    EXPECT_THAT(_fired, ElementsAre("survivor"));
}

TEST_F(TimeTest, CallbacksRunOwnerByOwnerInTheOrderTheOwnersFirstWaited) {
    TimerProcessorAggregator first(_processors);
    TimerProcessorAggregator second(_processors);
    _timers.SetTimer("rice", Noon + 1000, false, false);
    _timers.SetTimer("tea", Noon + 3000, false, false);
    _timers.SetTimer("soy", Noon + 5000, false, false);

    // The owners register in turn, but the first owner's two callbacks run together, because
    // callbacks are grouped by owner.
    first.RegisterProcessor("rice", Note("first rice"), false);
    second.RegisterProcessor("rice", Note("second rice"), false);
    first.RegisterProcessor("rice", Note("first rice again"), false);
    _engine.Wait(2);
    EXPECT_THAT(_fired, ElementsAre("first rice", "first rice again", "second rice"));

    // The first owner's list is empty now, but keeps its place.
    _fired.clear();
    second.RegisterProcessor("tea", Note("second tea"), false);
    first.RegisterProcessor("tea", Note("first tea"), false);
    _engine.Wait(2);
    EXPECT_THAT(_fired, ElementsAre("first tea", "second tea"));

    // Unregistered, it loses its place.
    _fired.clear();
    first.Uninit();
    first.RegisterProcessor("soy", Note("first soy"), false);
    second.RegisterProcessor("soy", Note("second soy"), false);
    _engine.Wait(2);
    EXPECT_THAT(_fired, ElementsAre("second soy", "first soy"));
}

} // namespace
} // namespace AppSystems
