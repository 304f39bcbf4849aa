#pragma once

#include <cstdint>
#include <string>

namespace Platform {

struct NotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
};

struct Notification {
    std::string Title;
    std::string Text;
    std::string SmallIcon;
    std::string LargeIcon;
    /// UTC, as Unix milliseconds.
    std::int64_t FireTimeMs = 0;
};

/// The platform's service for notifications that appear while the player is away.
class INotificationCenter {
public:
    virtual ~INotificationCenter() = default;

    virtual bool HasChannel(const std::string& channelId) const = 0;
    virtual void RegisterChannel(NotificationChannel channel) = 0;
    /// Replaces a notification that waits under the same id. Throws for a channel that is not registered.
    virtual void Send(Notification notification, const std::string& channelId, int id) = 0;
    virtual void CancelAll() = 0;
};

} // namespace Platform
