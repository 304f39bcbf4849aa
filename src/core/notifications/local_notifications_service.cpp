/*
 * Passes notifications to the platform's center, turning a delay in seconds into a UTC time in
 * milliseconds. The logger records each request after the center has taken it.
 */
#include "core/notifications/local_notifications_service.h"

#include "engine/base/time.h"
#include "platform/notifications/notification_center.h"

namespace Core {

void LocalNotificationsService::Schedule(int notificationId, const std::string& channelId, const std::string& smallIcon,
                                         const std::string& largeIcon, int triggerInSec, const std::string& title,
                                         const std::string& body) {
    // The channel is registered before the notification that names it is sent; a known channel is
    // left as it is.
    if (!_center.HasChannel(channelId)) {
        _center.RegisterChannel({channelId, "Default", "Basic game notifications"});
    }
    // Widened before multiplying: 30 days are 2592000 s, and their milliseconds would overflow a
    // 32-bit int.
    const std::int64_t fireTimeMs = Engine::Time::UtcNowMs() + std::int64_t{triggerInSec} * 1000;
    _center.Send({title, body, smallIcon, largeIcon, fireTimeMs}, channelId, notificationId);
    _logger.Debug("Schedule notificationId: {notificationId}, channelId: {channelId}, smallIcon: {smallIcon}, "
                  "largeIcon: {largeIcon}, triggerInSec: {triggerInSec}, title: {title}, body: {body}",
                  notificationId, channelId, smallIcon, largeIcon, triggerInSec, title, body);
}

void LocalNotificationsService::CancelAll() {
    _center.CancelAll();
    _logger.Debug("Canceling All Notifications");
}

} // namespace Core
