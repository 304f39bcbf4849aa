#pragma once

#include "platform/ads/ad_mediation.h"

#include <deque>
#include <optional>
#include <variant>

namespace AppSystems {

struct AdMediationSettings;

/// What most of the ad service's callbacks pass.
struct AdCallbackArgs {
    std::string AdUnitId;
    Platform::AdInfo AdInfo;
};
struct AdDisplayedCallbackArgs : AdCallbackArgs {};
struct AdLoadedCallbackArgs : AdCallbackArgs {};
struct AdClickedCallbackArgs : AdCallbackArgs {};
struct AdClosedCallbackArgs : AdCallbackArgs {};
struct AdRevenuePaidCallbackArgs : AdCallbackArgs {};
struct AdRewardedCallbackArgs : AdCallbackArgs {
    Platform::AdReward Reward;
};
struct AdDisplayFailedCallbackArgs : AdCallbackArgs {
    Platform::AdErrorInfo ErrorInfo;
};
struct AdLoadFailedCallbackArgs {
    std::string AdUnitId;
    Platform::AdErrorInfo ErrorInfo;
};

using IMediationCallbackArgs =
    std::variant<AdDisplayedCallbackArgs, AdLoadedCallbackArgs, AdClickedCallbackArgs, AdLoadFailedCallbackArgs,
                 AdDisplayFailedCallbackArgs, AdClosedCallbackArgs, AdRevenuePaidCallbackArgs, AdRewardedCallbackArgs>;

/// Starts the ad service and records its callbacks in a queue for each type of ad, so that they never run the game's
/// code themselves. Like the service, it lasts as long as the process.
class MediationCallbacksManager {
public:
    explicit MediationCallbacksManager(Platform::IAdMediation& sdk);

    Platform::IAdMediation& Sdk() const { return _sdk; }
    void Init(const AdMediationSettings& settings);

    void EnqueueCachedCallback(Platform::AdType type, IMediationCallbackArgs args);
    /// The oldest record, if there is one.
    std::optional<IMediationCallbackArgs> DequeueNextCachedArgs(Platform::AdType type);

private:
    void HandleOnInitialized();
    template <typename Record>
    void RecordAs(Platform::AdType type, Platform::AdCallbacks::Event<Platform::AdInfo>& callback);

    Platform::IAdMediation& _sdk;
    std::map<Platform::AdType, std::deque<IMediationCallbackArgs>> _cachedCallbackArgs;
    Engine::Lifetime _lifetime;
};

} // namespace AppSystems
