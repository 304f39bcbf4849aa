/*
 * Checks when reminders fall due after the player leaves, and that returning cancels those still
 * waiting. Leaving is a pause of the runtime and returning ends it, while the simulated clock sets
 * the hour of day. The dictionary has to be loaded first, as nothing is scheduled before that.
 */
#include "engine/scene/object.h"
#include "engine/system/desktop.h"
#include "platform/notifications/local_notification_center.h"
#include "services/application_state/application_state_handler.h"
#include "services/localization/localization_manager.h"
#include "services/notifications/local_notifications_manager.h"
#include "services/services_fixture.h"
#include "support/scoped_variable.h"

namespace AppSystems {
namespace {

using testing::ElementsAre;

class RemindersTest : public Testing::ServicesTest {
protected:
    RemindersTest() {
        // Bound before the reminders are initialised, because they are not handed the localization
        // directly.
        Bind(_localization);
        _localization.InitManager();
        _reminders.InitManager();
    }

    /// In how many hours each reminder is due after leaving the game now.
    std::vector<double> HoursAfterLeaving() {
        // Ending a pause first makes the next one a real change, even when the previous call left
        // the game paused.
        _engine.Runtime().SetPaused(false);
        _engine.Runtime().SetPaused(true);
        std::vector<double> hours;
        for (const auto& [id, notification] : _center.Scheduled()) {
            hours.push_back(static_cast<double>(notification.FireTimeMs - Engine::Time::UtcNowMs()) / Hour);
        }
        return hours;
    }

    // POSIX zones count westwards, so EAST-8 is eight hours ahead of UTC and Noon is 20:00 for the
    // player.
    Testing::ScopedVariable _zone{"TZ", "EAST-8"};
    LocalizationManager _localization;
    Platform::LocalNotificationCenter _center;
    LocalNotificationsManager _reminders{Engine::Object::Create("State").AddComponent<ApplicationStateHandler>(),
                                         _center};
};

TEST_F(RemindersTest, EachIsMovedOutOfThePlayersOwnNight) {
    EXPECT_TRUE(HoursAfterLeaving().empty()) << "still loading";
    Await(_localization.LoadAndReadDictionary());

    const auto leavingAt = [this](double localHour) {
        // Noon is 20:00 local, hence the 20: leaving at 12 sets the clock to eight hours before
        // Noon.
        Engine::Time::SimulateUtc(Noon + std::llround((localHour - 20) * Hour));
        return HoursAfterLeaving();
    };
    EXPECT_THAT(leavingAt(12), ElementsAre(2, 24, 72, 168));
    EXPECT_THAT(leavingAt(19.75), ElementsAre(2, 24, 72, 168));
    // Two hours after 20:30 is 22:30, which is night, so the reminder waits until 9:00, 12.5 hours
    // away. The others land on 20:30 and stay.
    EXPECT_THAT(leavingAt(20.5), ElementsAre(12.5, 24, 72, 168));
    EXPECT_THAT(leavingAt(23.5), ElementsAre(9.5, 33.5, 81.5, 177.5));
    // The first lands on 9:30 and stays. The others land on 7:30 and move by 1.5 hours to 9:00.
    EXPECT_THAT(leavingAt(7.5), ElementsAre(2, 25.5, 73.5, 169.5));
}

TEST_F(RemindersTest, ADueOneReachesTheDesktopAndReturningCancelsTheRest) {
    Await(_localization.LoadAndReadDictionary());
    std::vector<std::string> shown;
    // Records the last argument of the command and runs nothing. The result is true as long as
    // that text is not empty.
    Engine::Desktop::SetLauncher([&](const auto& command) { return !shown.emplace_back(command.back()).empty(); });

    HoursAfterLeaving();
    // Past the first reminder, even if that one waited for the morning, but before the one at 24
    // hours.
    Engine::Time::SimulateUtc(Noon + 14 * Hour);
    _engine.Step(5);
    _engine.Runtime().SetPaused(false);
    // Far beyond the last reminder at 168 hours, so one that had survived the return would show up
    // now.
    Engine::Time::SimulateUtc(Noon + 500 * Hour);
    _engine.Step(5);
    // The launcher outlives this test, and its lambda refers to the local list.
    Engine::Desktop::SetLauncher({});

    EXPECT_THAT(shown, ElementsAre(_localization.GetLabel("Notification_NoInGame2Hours")));
}

} // namespace
} // namespace AppSystems
