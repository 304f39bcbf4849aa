#pragma once

#include "brevanto/event_enums.h"
#include "brevanto/sdk_settings.h"

#include <optional>

namespace Platform {
class IAttributionService;
}

namespace Brevanto {

namespace Constants {
inline constexpr const char* GooglePlay = "GooglePlay";
inline constexpr const char* AppStore = "AppStore";
inline constexpr const char* ApplicationRunCountKey = "BrevantoSDK_ApplicationRunCounter";
} // namespace Constants

/// What all parts of the SDK know of the application, the install and the session. Making one counts a run.
class AppKnowledge {
public:
    static constexpr bool IsProduction = true;

    AppKnowledge(BrevantoSDKSettings settings, ApplicationIdentity application, const std::string& store,
                 const Platform::IAttributionService& attribution);

    const std::string& ApplicationSecret() const;
    const std::string& AppId() const { return SDKSettings.ApplicationBundleId; }
    /// Whether there is anybody to deliver to.
    bool HasEventService() const { return !SDKSettings.EventService.InOrder().empty(); }
    /// How many runs came before this one.
    int ApplicationRunCount() const { return _applicationRunCount; }

    /// Random, and the same for as long as the application is installed.
    const std::string& DeviceId() const { return _deviceId; }
    std::string AttributionDeviceId() const;
    /// The device's id at the event service.
    std::optional<std::string> BrevantoId() const;
    /// The first `brevantoId` is kept for good.
    void SetBrevantoAndSessionIds(const std::string& brevantoId, const std::string& nodeId,
                                  const std::string& sessionId);

    int LevelNumber() const { return _levelNumber; }
    const std::string& LevelName() const { return _levelName; }
    void SetLevelNumber(int number);
    void SetLevel(int number, const std::string& name);

    bool NeedToTrackInstall() const;
    bool NeedToTrackUniquePurchase() const;
    void NotifyInstallTracked();
    void NotifyUniquePuTracked();

    const BrevantoSDKSettings SDKSettings;
    const ApplicationIdentity Application;
    const std::string Store;

    std::string NodeId;
    std::optional<std::string> SessionId;

    std::optional<std::string> ConfigCalver;
    bool IsDefaultConfig = false;
    Brevanto::ConfigLoadType ConfigLoadType = ConfigLoadType::None;

private:
    const Platform::IAttributionService& _attribution;
    int _applicationRunCount;
    int _levelNumber;
    std::string _levelName;
    std::string _deviceId;
};

/// All that the SDK's optional tools need of its root.
class IAppKnowledgeProvider {
public:
    virtual ~IAppKnowledgeProvider() = default;

    virtual const Brevanto::AppKnowledge& AppKnowledge() const = 0;
};

} // namespace Brevanto
