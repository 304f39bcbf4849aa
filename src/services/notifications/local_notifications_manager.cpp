/*
 * Schedules reminders when the application is paused and cancels them when it resumes. HandlePause
 * walks the Reminders table, moves each delay out of the night with PostponeToWakingHours and
 * passes the result to the service in seconds. The texts are looked up at that moment, so they
 * keep the language in use when the player left.
 */
#include "services/notifications/local_notifications_manager.h"

#include "core/helpers/local_time.h"
#include "core/helpers/time_helper.h"
#include "core/injection/dependency_scope.h"
#include "services/application_state/application_state_handler.h"
#include "services/localization/localization_manager.h"
#include "services/time/time_manager.h"

namespace AppSystems {
namespace {

using namespace std::chrono_literals;

struct Reminder {
    int Id;
    std::chrono::hours Delay;
    const char* LabelKey;
};

constexpr const char* AppName = "Nerilo";
// Must stay sorted, since the first and last entries serve as the bounds of the waking hours.
const std::vector<int> UserActivityHours{9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21};
constexpr std::array Reminders{
    Reminder{1000, 2h, "Notification_NoInGame2Hours"},
    Reminder{2000, 24h, "Notification_NoInGame24Hours"},
    Reminder{3000, 72h, "Notification_NoInGame72Hours"},
    Reminder{4000, 168h, "Notification_NoInGame168Hours"},
};

} // namespace

LocalNotificationsManager::LocalNotificationsManager(ApplicationStateHandler& applicationState,
                                                     Platform::INotificationCenter& center)
    : _applicationState(applicationState), _service(center) {}

void LocalNotificationsManager::Init() {
    Core::DependencyScope::Game().Inject(_localization, _time);
    _subscriptions.ListenGameEvent(_applicationState.OnApplicationPauseEvent, this,
                                   &LocalNotificationsManager::HandlePause);
    // Reminders from an earlier run may still be pending, and a fresh start need not bring a
    // resume event.
    CancelNotifications();
}

// Ends only the listening; reminders already scheduled stay pending.
void LocalNotificationsManager::Uninit() {
    _subscriptions.ClearSubscriptions();
}

void LocalNotificationsManager::CancelNotifications() {
    _service.CancelAll();
}

// Until the full table is loaded a pause schedules nothing, because a label could still come out
// as its bare key.
void LocalNotificationsManager::HandlePause(bool paused) {
    if (!paused) {
        CancelNotifications();
    } else if (_localization->LocalizationsLoaded()) {
        for (const Reminder& reminder : Reminders) {
            const auto triggerInSec = static_cast<int>(PostponeToWakingHours(reminder.Delay).count());
            _service.Schedule(reminder.Id, "Default", "small", "large", triggerInSec, AppName,
                              _localization->GetLabelFormat(reminder.LabelKey));
        }
    }
}

std::chrono::seconds LocalNotificationsManager::PostponeToWakingHours(std::chrono::seconds delay) const {
    // The delay is added before the conversion, so the hour tested is that of delivery, not of
    // leaving.
    const std::int64_t localMoment = Core::ToUnixTimestamp(Core::ToLocalTime(_time->DateTime() + delay));
    const std::int64_t hour = std::chrono::seconds(localMoment) % 24h / 1h;
    // Whole hours are compared, so 21:59 still counts as waking. Leaving at 19:30 keeps the
    // two-hour reminder at 21:30; leaving at 20:30 would give 22:30, which is postponed.
    if (hour >= UserActivityHours.front() && hour <= UserActivityHours.back()) {
        return delay;
    }
    return delay +
           std::chrono::seconds(Core::TimeHelper::GetNextTimeIndex(localMoment, UserActivityHours) - localMoment);
}

} // namespace AppSystems
