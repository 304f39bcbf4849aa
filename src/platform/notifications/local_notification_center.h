#pragma once

#include "engine/base/lifetime.h"
#include "engine/base/routine.h"
#include "platform/notifications/notification_center.h"

#include <map>

namespace Platform {

/// The desktop's stand-in: it keeps the schedule for as long as the process runs, and passes a notification that is
/// due to the desktop.
class LocalNotificationCenter final : public INotificationCenter {
public:
    LocalNotificationCenter();

    bool HasChannel(const std::string& channelId) const override { return _channels.contains(channelId); }
    void RegisterChannel(NotificationChannel channel) override;
    void Send(Notification notification, const std::string& channelId, int id) override;
    void CancelAll() override { _scheduled.clear(); }

    const std::map<int, Notification>& Scheduled() const { return _scheduled; }

private:
    Engine::Routine ShowWhenDue();

    std::map<std::string, NotificationChannel> _channels;
    std::map<int, Notification> _scheduled;
    Engine::Lifetime _lifetime;
};

} // namespace Platform
