/*
 * Keeps notifications in a map by id and hands them to the desktop when their time has come. The
 * constructor starts a routine that searches the map once a frame; Send and CancelAll only change
 * the map.
 */
#include "platform/notifications/local_notification_center.h"

#include "engine/base/exception.h"
#include "engine/base/routine_runner.h"
#include "engine/base/time.h"
#include "engine/system/desktop.h"

namespace Platform {
namespace {

// The desktop knows one icon of ours, the installed one, and draws it at any size.
constexpr const char* DesktopIcon = "nerilo";

} // namespace

LocalNotificationCenter::LocalNotificationCenter() {
    Engine::RoutineRunner::Start(_lifetime.GetToken(), ShowWhenDue());
}

void LocalNotificationCenter::RegisterChannel(NotificationChannel channel) {
    // Copied first, because the channel itself is moved from in the call that needs the key.
    const std::string id = channel.Id;
    _channels.insert_or_assign(id, std::move(channel));
}

void LocalNotificationCenter::Send(Notification notification, const std::string& channelId, int id) {
    if (!HasChannel(channelId)) {
        throw Engine::ArgumentException("The notification channel \"{}\" is not registered", channelId);
    }
    _scheduled.insert_or_assign(id, std::move(notification));
}

Engine::Routine LocalNotificationCenter::ShowWhenDue() {
    while (true) {
        // At most one is shown per frame, by lowest id and not by earliest time: if 3 and 7 are
        // both due, 7 waits a frame.
        const auto due = std::ranges::find_if(
            _scheduled, [](const auto& entry) { return entry.second.FireTimeMs <= Engine::Time::UtcNowMs(); });
        if (due != _scheduled.end()) {
            Engine::Desktop::Notify(due->second.Title, due->second.Text, DesktopIcon);
            _scheduled.erase(due);
        }
        // No iterator is held across this yield, during which the map may change.
        co_yield Engine::NextFrame;
    }
}

} // namespace Platform
