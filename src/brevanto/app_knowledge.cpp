#include "brevanto/app_knowledge.h"

#include "brevanto/support/digests.h"
#include "engine/system/preferences.h"
#include "platform/attribution/attribution_service.h"

namespace Brevanto {

using Engine::Preferences;

namespace {

constexpr const char* BrevantoIdKey = "BrevantoSDK_BrevantoId";
constexpr const char* DeviceIdKey = "BrevantoSDK_DeviceId";
constexpr const char* LevelKey = "BrevantoSDK_LastSavedLevel";
constexpr const char* LevelNameKey = "BrevantoSDK_LastSavedLevelName";
constexpr const char* InstallKey = "BrevantoSDK_TrackInstall";
constexpr const char* UniquePurchaseKey = "BrevantoSDK_UniquePu";

void SaveInt(const char* key, int value) {
    Preferences::SetInt(key, value);
    Preferences::Save();
}

} // namespace

AppKnowledge::AppKnowledge(BrevantoSDKSettings settings, ApplicationIdentity application, const std::string& store,
                           const Platform::IAttributionService& attribution)
    : SDKSettings(std::move(settings)),
      Application(std::move(application)),
      Store(store.empty() ? Constants::GooglePlay : store),
      _attribution(attribution),
      _applicationRunCount(Preferences::GetInt(Constants::ApplicationRunCountKey)),
      _levelNumber(Preferences::GetInt(LevelKey)),
      _levelName(Preferences::GetString(LevelNameKey)),
      _deviceId(Preferences::GetString(DeviceIdKey, NewGuid())) {
    Preferences::SetString(DeviceIdKey, _deviceId);
    SaveInt(Constants::ApplicationRunCountKey, _applicationRunCount + 1);
}

const std::string& AppKnowledge::ApplicationSecret() const {
    return IsProduction ? SDKSettings.ApplicationSecretProd : SDKSettings.ApplicationSecretStage;
}

std::string AppKnowledge::AttributionDeviceId() const {
    return _attribution.DeviceId();
}

std::optional<std::string> AppKnowledge::BrevantoId() const {
    return Preferences::HasKey(BrevantoIdKey) ? std::optional(Preferences::GetString(BrevantoIdKey)) : std::nullopt;
}

void AppKnowledge::SetBrevantoAndSessionIds(const std::string& brevantoId, const std::string& nodeId,
                                            const std::string& sessionId) {
    if (!Preferences::HasKey(BrevantoIdKey)) {
        Preferences::SetString(BrevantoIdKey, brevantoId);
        Preferences::Save();
    }
    SessionId = sessionId;
    NodeId = nodeId;
}

void AppKnowledge::SetLevelNumber(int number) {
    _levelNumber = number;
    SaveInt(LevelKey, number);
}

void AppKnowledge::SetLevel(int number, const std::string& name) {
    _levelName = name;
    Preferences::SetString(LevelNameKey, name);
    SetLevelNumber(number);
}

bool AppKnowledge::NeedToTrackInstall() const {
    return Preferences::GetInt(InstallKey) != 1;
}

bool AppKnowledge::NeedToTrackUniquePurchase() const {
    return Preferences::GetInt(UniquePurchaseKey) != 1;
}

void AppKnowledge::NotifyInstallTracked() {
    SaveInt(InstallKey, 1);
}

void AppKnowledge::NotifyUniquePuTracked() {
    SaveInt(UniquePurchaseKey, 1);
}

} // namespace Brevanto
