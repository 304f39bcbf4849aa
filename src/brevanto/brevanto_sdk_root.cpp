#include "brevanto/brevanto_sdk_root.h"

#include "brevanto/application_callback_listener.h"
#include "brevanto/network/network_manager.h"
#include "brevanto/support/logger.h"
#include "engine/scene/scenes.h"
#include "engine/system/preferences.h"
#include "platform/attribution/attribution_service.h"

namespace Brevanto {
namespace {

constexpr const char* AttributionInfoKey = "AttributionInfo";
constexpr int ConfigReconnectTries = 2;
constexpr double AttributionWaitSeconds = 20;
constexpr int RunsThatWaitForAttribution = 4;
constexpr double FocusThresholdSeconds = 20;

} // namespace

BrevantoSdkRoot::BrevantoSdkRoot(const SdkOptions& options, Platform::IAttributionService& attribution)
    : _appKnowledge(options.Settings ? *options.Settings : BrevantoSDKSettings::Load(), options.Application,
                    options.Store, attribution),
      _configLoader(_appKnowledge, ConfigReconnectTries),
      _attributionListener(attribution) {
    _networkManager = std::make_unique<Brevanto::NetworkManager>(_appKnowledge, [this](DateTime time) {
        _startServerTime = time;
        OnServerTimeReceived.Invoke(time);
    });
    _networkManager->OnInitializedChanged.Subscribe([this](bool initialized) { OnInitialized.Invoke(initialized); });
    OnConfigLoaded().Subscribe(
        [this](const auto&, auto) { Logger::LogVerbose("Config loaded elapsed time: {}", ElapsedSeconds()); });
    ListenToApplication();
    InitAttributionSdk(options, attribution);
    _tasks.Run(_configLoader.RequestConfigInfo());
}

BrevantoSdkRoot::~BrevantoSdkRoot() {
    if (_listenerObject) {
        Destroy(*_listenerObject);
    }
}

void BrevantoSdkRoot::Start(bool useDefaultConfig, bool useLastSavedConfig, std::string defaultConfig) {
    Logger::LogVerbose("BrevantoSDKRoot Start called elapsed time: {}", ElapsedSeconds());
    _configLoader.Setup({useDefaultConfig, useLastSavedConfig, std::move(defaultConfig)});
    if (std::exchange(_stopped, false)) {
        _tasks.Run(_configLoader.RequestConfigInfo());
    }
    _networkManager->Initialize();
    _tasks.Run(RunOnceInitialized());
}

void BrevantoSdkRoot::Stop() {
    if (!std::exchange(_stopped, true)) {
        Logger::LogVerbose("BrevantoSDKRoot Stop()");
        _tasks.CancelAll();
        _networkManager->Stop();
    }
}

void BrevantoSdkRoot::Restart() {
    Stop();
    const ConfigFallbacks last = _configLoader.Fallbacks();
    Start(last.UseDefaultConfig, last.UseLastSavedConfig, last.DefaultConfig);
}

bool BrevantoSdkRoot::IsInitialized() const {
    return _networkManager->Initialized();
}

void BrevantoSdkRoot::ListenToApplication() {
    _listenerObject = &Engine::Object::Create("BrevantoSdkRoot");
    Engine::Scenes::KeepAcrossLoads(*_listenerObject);
    auto& listener = _listenerObject->AddComponent<Brevanto::ApplicationCallbackListener>();
    _callbackListener = &listener;
    const Engine::Token alive = _lifetime.GetToken();
    listener.OnDestroyEvent.Subscribe(alive, [this] { Stop(); });
    listener.OnApplicationFocusEvent.Subscribe(alive, [this](bool hasFocus) { OnApplicationFocus(hasFocus); });
    listener.OnApplicationPaused.Subscribe(alive, [this](bool paused) { _networkManager->ApplicationPaused(paused); });
}

void BrevantoSdkRoot::InitAttributionSdk(const SdkOptions& options, Platform::IAttributionService& attribution) {
    _attributionListener.OnConversionDataReceived.Subscribe([this](const auto& info) { OnReceivedAttribution(info); });
    attribution.SetIsDebug(options.Testing);
    attribution.InitSdk(options.AttributionDevKey, options.AttributionAppId);
    attribution.StartSdk();

    static bool adRevenueStarted = false;
    if (!std::exchange(adRevenueStarted, true)) {
        attribution.StartAdRevenue(options.Testing);
    }
}

Engine::Routine BrevantoSdkRoot::RunOnceInitialized() {
    co_yield Engine::WaitUntil{[this] { return IsInitialized(); }};
    Logger::LogVerbose("NetworkManager initialized elapsed time: {}", ElapsedSeconds());
    _tasks.Run(TryTrackInstall());
    _networkManager->Start();

    if (_configLoader.AttributionLoadType() == AttributionLoadType::Attribution &&
        _appKnowledge.ApplicationRunCount() < RunsThatWaitForAttribution) {
        co_yield WaitAtMost(AttributionWaitSeconds, [this] { return _isAttributionReceived; });
    }
    if (!_isAttributionReceived) {
        LoadAttributionFromJson();
    }
    co_yield _configLoader.RequestConfig(_info);
    if (_appKnowledge.ConfigLoadType != ConfigLoadType::None) {
        TrackConfigEvent();
    }
}

Engine::Routine BrevantoSdkRoot::TryTrackInstall() {
    Logger::LogVerbose("Tracking Install: TryTrackInstall");
    if (!_appKnowledge.NeedToTrackInstall()) {
        co_return;
    }
    Logger::LogVerbose("Tracking Install: NeedToTrackInstall");
    co_yield WaitAtMost(AttributionWaitSeconds, [this] { return _isAttributionReceived; });
    Logger::LogVerbose("Tracking Install: AttributionReceived = {}", Logger::ToText(_isAttributionReceived));

    const AttributionInfo& conversion = _attributionListener.Conversion();
    Send(_eventFactory.GetInstallEvent(conversion));
    // The stash first, so that a kill cannot leave the flag set and the event lost.
    _networkManager->EventManager().SaveQueueInFile();
    _appKnowledge.NotifyInstallTracked();
    Logger::LogVerbose("Tracking Install: {} {} {}", conversion.AfAd.value_or(""), conversion.AfAdId.value_or(""),
                       conversion.Campaign.value_or(""));
}

void BrevantoSdkRoot::OnApplicationFocus(bool hasFocus) {
    const DateTime now = UtcNow();
    const double sinceEnd = SecondsBetween(_endFocusTime, now);
    const double sinceStart = SecondsBetween(_startFocusTime, now);
    Logger::LogVerbose("OnApplicationFocus: {} {} {} {} {} {}", Logger::ToText(hasFocus),
                       ToRoundTripText(_startFocusTime), ToRoundTripText(_endFocusTime), FocusThresholdSeconds,
                       sinceEnd, sinceStart);
    (hasFocus ? _startFocusTime : _endFocusTime) = now;
    if ((hasFocus ? sinceEnd : sinceStart) >= FocusThresholdSeconds) {
        TrackFocusEvent(hasFocus ? FocusReason::FocusIn : FocusReason::FocusOut, _startFocusTime, _endFocusTime);
    }
}

void BrevantoSdkRoot::OnReceivedAttribution(const AttributionInfo& attribution) {
    _info = attribution;
    _isAttributionReceived = true;
    const std::string json = EventData(_appKnowledge).AttributionData(attribution).ToJson();
    Engine::Preferences::SetString(AttributionInfoKey, json);
    Engine::Preferences::Save();
    Logger::LogVerbose("Saving Attribution save: {} elapsed time: {}", json, ElapsedSeconds());
}

void BrevantoSdkRoot::LoadAttributionFromJson() {
    const std::string json = Engine::Preferences::GetString(AttributionInfoKey);
    if (!json.empty()) {
        ReadAttribution(json, _info.emplace());
    }
    Logger::LogVerbose("Saving Attribution load: {}", json);
}

} // namespace Brevanto
