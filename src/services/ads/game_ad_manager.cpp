/*
 * Puts the game's rules around the ad manager: a player with `NoAds` gets the reward at once,
 * others are shown a rewarded ad, and the outcome goes to analytics. `Init` must come first, as it
 * fetches the services that the other methods use. It also starts a routine that polls every frame
 * whether an ad can be shown and announces changes. The watch count lives in the profile, the
 * session's count only in this object.
 */
#include "services/ads/game_ad_manager.h"

#include "core/coroutines/process_aggregator.h"
#include "core/injection/dependency_scope.h"
#include "profile/game_data.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/analytics_constants.h"
#include "services/analytics/analytics_event_manager.h"
#include "services/context/game_context.h"
#include "services/time/time_manager.h"

namespace AppSystems {

void GameAdManager::Init() {
    Core::DependencyScope::Application().Inject(_processes, _context, _time, _adManager, _analytics);
    _processes->RegisterCoroutine(UpdateAdsState());
    _watchedDuringSession = 0;
}

void GameAdManager::Uninit() {
    CanShowAdStateChanged.Clear();
    _processes->Uninit();
}

bool GameAdManager::CanShowRewardedAd() const {
    return !_adsLoadDisabled && _adManager->CanShowAd();
}

bool GameAdManager::HasNoAds() const {
    return _context->Data->Common.Ads.NoAds;
}

void GameAdManager::InitialPreloadAd() {
    _adManager->InitialPreloadAd();
}

Engine::Routine GameAdManager::UpdateAdsState() {
    while (true) {
        // `exchange` stores the new value and returns the old one, so only a change is announced:
        // after false, the readings true, true, false raise the event twice.
        if (const bool can = CanShowRewardedAd(); std::exchange(_canShowAd, can) != can) {
            CanShowAdStateChanged.Invoke(can);
        }
        co_yield Engine::NextFrame;
    }
}

void GameAdManager::ShowRewardedAd(std::function<void()> onSuccess, OnFail onFail, const std::string& placement) {
    if (HasNoAds()) {
        // A copy, since the placement may belong to a view that `onSuccess` closes.
        const std::string rewarded = placement;
        // Runs before this method returns, and neither watch count moves.
        onSuccess();
        _analytics->TrackRewardedAdSuccessNoAds(rewarded);
        return;
    }
    // The callbacks and the placement are captured by copy, as the ad can end after this call has
    // returned; `this` is a bare pointer, so the manager must outlive the ad.
    const auto succeed = [=, this](bool /*clicked*/, const std::string& network, const std::string& adUnit) {
        // Raised before `onSuccess`, so whatever that reads or saves already includes this ad.
        const int watchCount = ++_context->Data->Common.Ads.RewardedAdsWatchCount;
        onSuccess();
        _analytics->TrackRewardedAdSuccess(watchCount, placement, network, adUnit);
        SendAccumulatedAnalytics(watchCount);
        ++_watchedDuringSession;
    };
    const auto fail = [=, this](AdsFailedAction reason, int code, const std::string& text, const std::string& network) {
        _analytics->TrackRewardedAdFail(placement, reason, code, network);
        // Callers may pass an empty `onFail`, but `onSuccess` is called untested and must be set.
        if (onFail) {
            onFail(reason, code, text);
        }
    };
    _adManager->ShowAd(
        succeed, fail, std::bind_front(&AnalyticsEventManager::TrackRewardedAdStart, _analytics, placement),
        std::bind_front(&AnalyticsEventManager::TrackRewardedAdRevenuePaid, _analytics), AdType::Rewarded);
}

// The analytics manager has sent the milestone once already, with a first day that it reckons by the time played.
void GameAdManager::SendAccumulatedAnalytics(int watchCount) {
    const std::chrono::milliseconds sinceFirstLaunch(_time->TimestampMs() -
                                                     _context->Data->Common.GameStatisticsData.FirstLaunchTimestampMs);
    for (const auto& milestone : AnalyticsConstants::RewardedMilestones) {
        // Equal, not at least: as the count rises by one per ad, a milestone of 5 would be sent at
        // the fifth ad and not again at the sixth.
        if (milestone.Count == watchCount) {
            _analytics->TrackCustomEmptyEvent(milestone.Event);
            // At exactly 24 hours the first day is over; a negative span, from a clock set back,
            // still counts as the first day.
            if (sinceFirstLaunch < std::chrono::days(1)) {
                _analytics->TrackCustomEmptyEvent(milestone.FirstDayEvent);
            }
        }
    }
}

} // namespace AppSystems
