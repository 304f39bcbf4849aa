#pragma once

#include "brevanto/app_knowledge.h"
#include "brevanto/attribution_listener.h"
#include "brevanto/config/config_loader.h"
#include "brevanto/events/event_factory.h"
#include "brevanto/support/tasks.h"
#include "engine/base/handle.h"

namespace Engine {
class Object;
}

namespace Brevanto {

class ApplicationCallbackListener;
class NetworkManager;

struct SdkOptions {
    /// Without any, those of the settings resource "BrevantoSDKSettings".
    std::optional<BrevantoSDKSettings> Settings;
    ApplicationIdentity Application;
    std::string AttributionDevKey;
    std::string AttributionAppId;
    std::string Store;
    bool Testing = false;
};

/// The publisher SDK's facade. Events can be tracked at any time: they wait in a stash file until a started SDK has
/// delivered them. Nothing blocks, and the only errors that reach the caller are those of its own arguments.
class BrevantoSdkRoot final : public IAppKnowledgeProvider {
public:
    static constexpr const char* VERSION = SdkVersion;

    BrevantoSdkRoot(const SdkOptions& options, Platform::IAttributionService& attribution);
    ~BrevantoSdkRoot() override;

    void Start(bool useDefaultConfig, bool useLastSavedConfig, std::string defaultConfig = {});
    /// Cancels every wait and request, and writes the stash. A second call does nothing.
    void Stop();
    void Restart();
    bool IsInitialized() const;

    const Brevanto::AppKnowledge& AppKnowledge() const override { return _appKnowledge; }
    const Brevanto::EventFactory& EventFactory() const { return _eventFactory; }
    Brevanto::NetworkManager& NetworkManager() const { return *_networkManager; }
    const Brevanto::BrevantoSDKSettings& BrevantoSDKSettings() const { return _appKnowledge.SDKSettings; }
    /// Empty once its hidden object is destroyed.
    Engine::Handle<Brevanto::ApplicationCallbackListener> ApplicationCallbackListener() const {
        return _callbackListener;
    }

    const std::string& Config() const { return _configLoader.Config(); }
    bool ConfigLoaded() const { return _configLoader.ConfigLoaded(); }
    bool ConfigLoadProcessed() const { return _configLoader.ConfigLoadingFinished(); }
    bool IsAttributionReceived() const { return _isAttributionReceived; }
    const std::optional<AttributionInfo>& Info() const { return _info; }
    std::optional<DateTime> StartServerTime() const { return _startServerTime; }

    void TrackLaunch(Value hardCurrencyAmount, Value softCurrencyAmount, int levelNumber);
    void TrackLevel(const std::string& levelName, int levelNumber, bool levelEnd);
    void TrackCurrencyGet(const EventPlacement& placement, const CurrencyChange& change);
    void TrackCurrencySpend(const EventPlacement& placement, const CurrencyChange& change, const std::string& item);
    void TrackAdShow(const AdDetails& ad);
    void TrackAdConfirmationWindow(const AdDetails& ad);
    void TrackAdClick(const AdDetails& ad);
    void TrackAdStart(const AdDetails& ad);
    void TrackAdFinish(const AdDetails& ad);
    /// The first of an install is also reported as such.
    void TrackPurchase(const PurchaseDetails& purchase, const EventPlacement& placement);
    void TrackCustomEvent(const std::string& eventName, const Values& trackedData, const std::string& subtype);
    void TrackQuest(QuestProgress status, int questId, const std::string& questName, QuestType questType);
    void TrackOffer(OfferStatus status, const std::string& offerId, const std::string& sku, const std::string& skuGroup,
                    const EventPlacement& placement);
    void TrackHeartBeat();
    void TrackConfigEvent();
    void TrackFocusEvent(FocusReason reason, DateTime start, DateTime end);

    Engine::Event<bool> OnInitialized;
    Engine::Event<DateTime> OnServerTimeReceived;
    Engine::Event<const std::string&, ConfigLoadType>& OnConfigLoaded() { return _configLoader.OnConfigLoaded; }
    Engine::Event<>& OnConfigFailedToLoad() { return _configLoader.OnConfigFailedToLoad; }

private:
    void ListenToApplication();
    void InitAttributionSdk(const SdkOptions& options, Platform::IAttributionService& attribution);
    Engine::Routine RunOnceInitialized();
    Engine::Routine TryTrackInstall();
    void TrackUniquePurchase(const PurchaseDetails& purchase);
    void Send(EventData event);

    void OnApplicationFocus(bool hasFocus);
    void OnReceivedAttribution(const AttributionInfo& attribution);
    void LoadAttributionFromJson();
    double ElapsedSeconds() const { return SecondsBetween(_initializationTime, UtcNow()); }

    Brevanto::AppKnowledge _appKnowledge;
    Brevanto::EventFactory _eventFactory{_appKnowledge};
    ConfigLoader _configLoader;
    AttributionListener _attributionListener;
    std::unique_ptr<Brevanto::NetworkManager> _networkManager;
    Engine::Handle<Engine::Object> _listenerObject;
    Engine::Handle<Brevanto::ApplicationCallbackListener> _callbackListener;

    bool _stopped = false;
    bool _isAttributionReceived = false;
    std::optional<AttributionInfo> _info;
    std::optional<DateTime> _startServerTime;
    DateTime _initializationTime = UtcNow();
    DateTime _startFocusTime = _initializationTime;
    DateTime _endFocusTime = _initializationTime;

    Tasks _tasks;
    Engine::Lifetime _lifetime;
};

} // namespace Brevanto
