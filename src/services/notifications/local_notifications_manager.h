#pragma once

#include "core/events/subscribe_aggregator.h"
#include "core/managers/base_manager.h"
#include "core/notifications/local_notifications_service.h"

#include <chrono>

namespace AppSystems {

class ApplicationStateHandler;
class LocalizationManager;
class TimeManager;

/// Invites the player back. Leaving the game schedules four reminders, none of them in the player's night, and
/// returning cancels them.
class LocalNotificationsManager final : public Core::BaseManager {
public:
    LocalNotificationsManager(ApplicationStateHandler& applicationState, Platform::INotificationCenter& center);

    void CancelNotifications();

private:
    void Init() override;
    void Uninit() override;
    void HandlePause(bool paused);
    std::chrono::seconds PostponeToWakingHours(std::chrono::seconds delay) const;

    ApplicationStateHandler& _applicationState;
    Core::LocalNotificationsService _service;
    Core::GameSubscribeAggregator _subscriptions;
    LocalizationManager* _localization = nullptr;
    TimeManager* _time = nullptr;
};

} // namespace AppSystems
