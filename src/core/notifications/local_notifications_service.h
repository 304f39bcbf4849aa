#pragma once

#include "core/logging/logger.h"

namespace Platform {
class INotificationCenter;
}

namespace Core {

/// Schedules and cancels the device's local notifications, registering their channel on first use.
class LocalNotificationsService {
public:
    explicit LocalNotificationsService(Platform::INotificationCenter& center) : _center(center) {}

    void Schedule(int notificationId, const std::string& channelId, const std::string& smallIcon,
                  const std::string& largeIcon, int triggerInSec, const std::string& title, const std::string& body);
    void CancelAll();

private:
    Logger _logger = Logger::For<LocalNotificationsService>();
    Platform::INotificationCenter& _center;
};

} // namespace Core
