/*
 * Starts the ad service and copies each callback it subscribes to into a queue for that ad type,
 * where `MediationAdManager` collects it later. Subscribing takes two steps: the constructor
 * listens for the end of initialization, and only then are the callbacks of the three ad types
 * subscribed.
 */
#include "services/ads/mediation_callbacks_manager.h"

#include "services/settings/sdk_settings.h"

namespace AppSystems {

using namespace Platform;

MediationCallbacksManager::MediationCallbacksManager(IAdMediation& sdk) : _sdk(sdk) {
    // Subscribed here, before `Init` can start the service, so that the event is not missed.
    _sdk.OnInitialized.Subscribe(_lifetime.GetToken(), [this] { HandleOnInitialized(); });
}

void MediationCallbacksManager::Init(const AdMediationSettings& settings) {
    _sdk.Initialize(settings.SdkKey);
}

// Serves the records that add no field to `AdCallbackArgs`; the inner braces fill that base. The
// ad type is captured, since the callback passes only the unit and its info.
template <typename Record>
void MediationCallbacksManager::RecordAs(AdType type, AdCallbacks::Event<AdInfo>& callback) {
    callback.Subscribe(_lifetime.GetToken(), [this, type](const std::string& unit, const AdInfo& info) {
        EnqueueCachedCallback(type, Record{{unit, info}});
    });
}

void MediationCallbacksManager::HandleOnInitialized() {
    const Engine::Token token = _lifetime.GetToken();
    for (const AdType type : {AdType::Rewarded, AdType::Interstitial, AdType::Banner}) {
        AdCallbacks& callbacks = _sdk.Callbacks(type);
        RecordAs<AdDisplayedCallbackArgs>(type, callbacks.OnDisplayed);
        RecordAs<AdLoadedCallbackArgs>(type, callbacks.OnLoaded);
        RecordAs<AdClickedCallbackArgs>(type, callbacks.OnClicked);
        RecordAs<AdClosedCallbackArgs>(type, callbacks.OnHidden);
        RecordAs<AdRevenuePaidCallbackArgs>(type, callbacks.OnRevenuePaid);
        callbacks.OnLoadFailed.Subscribe(token, [this, type](const auto& unit, const auto& error) {
            EnqueueCachedCallback(type, AdLoadFailedCallbackArgs{unit, error});
        });
        callbacks.OnDisplayFailed.Subscribe(token, [this, type](const auto& unit, const auto& error, const auto& info) {
            EnqueueCachedCallback(type, AdDisplayFailedCallbackArgs{{unit, info}, error});
        });
        callbacks.OnReceivedReward.Subscribe(
            token, [this, type](const auto& unit, const auto& prize, const auto& info) {
                EnqueueCachedCallback(type, AdRewardedCallbackArgs{{unit, info}, prize});
            });
    }
}

void MediationCallbacksManager::EnqueueCachedCallback(AdType type, IMediationCallbackArgs args) {
    _cachedCallbackArgs[type].push_back(std::move(args));
}

std::optional<IMediationCallbackArgs> MediationCallbacksManager::DequeueNextCachedArgs(AdType type) {
    // `[]` makes an empty queue for a type that has had no record yet, so asking early gives
    // `nullopt`, which ends the caller's loop.
    auto& queue = _cachedCallbackArgs[type];
    if (queue.empty()) {
        return std::nullopt;
    }
    IMediationCallbackArgs oldest = std::move(queue.front());
    queue.pop_front();
    return oldest;
}

} // namespace AppSystems
