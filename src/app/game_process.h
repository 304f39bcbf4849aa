#pragma once

#include "core/purchases/static_purchases_manager.h"
#include "engine/runtime.h"
#include "engine/system/device.h"
#include "platform/ads/local_ad_mediation.h"
#include "platform/notifications/local_notification_center.h"
#include "platform/social/local_social_services.h"
#include "platform/store/local_store.h"
#include "services/ads/mediation_callbacks_manager.h"
#include "services/settings/settings.h"

namespace AppSystems {

/// The game on a running engine: make one, then run or step the runtime until it has quit.
/// It holds the few things that outlast a soft restart; all the rest belongs to the `ApplicationManager` that the
/// start scene builds.
class GameProcess {
public:
    /// Loads the start scene. Throws when the settings cannot be read.
    explicit GameProcess(Engine::Runtime& runtime, const std::filesystem::path& settingsFile = {});
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;
    /// Runs the quit path, unless that has been done, and empties the scene.
    ~GameProcess();

    static GameProcess& Current();

    /// For an error that leaves no way to show the error dialog: logs it as fatal and quits.
    void Fail(const std::exception_ptr& error);
    bool HasFailed() const { return _failed; }

    const AppSystems::Settings& Settings() const { return _settings; }
    Core::StaticPurchasesManager& Purchases() { return _purchases; }
    Platform::LocalNotificationCenter& Notifications() { return _notifications; }
    Platform::LocalAdMediation& Ads() { return _ads; }
    MediationCallbacksManager& AdCallbacks() { return _adCallbacks; }
    const Platform::SocialServices& Social() const { return _social.Services; }

private:
    Engine::Routine QuitAfterTheCaller();

    Engine::Runtime& _runtime;
    AppSystems::Settings _settings;
    Platform::LocalStore _store;
    Core::StaticPurchasesManager _purchases{_store};
    Platform::LocalNotificationCenter _notifications;
    Platform::LocalAdMediation _ads;
    MediationCallbacksManager _adCallbacks{_ads};
    Platform::LocalSocialServices _social{Engine::Device::PlatformName()};
    bool _failed = false;
    Engine::Lifetime _lifetime;
};

} // namespace AppSystems
