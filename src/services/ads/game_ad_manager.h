#pragma once

#include "core/events/game_event.h"
#include "core/injection/owned.h"
#include "core/managers/base_manager.h"
#include "engine/base/routine.h"
#include "services/ads/ads_failed_action.h"

#include <string>

namespace Core {
class ProcessAggregator;
}

namespace AppSystems {

class AnalyticsEventManager;
class IAdManager;
class TimeManager;
struct GameContext;

/// The game's rules for rewarded ads: when one may be offered, what a watched one counts for, and what is reported.
class GameAdManager final : public Core::BaseManager {
public:
    using OnFail = std::function<void(AdsFailedAction reason, int code, const std::string& text)>;

    bool CanShowRewardedAd() const;
    /// What `CanShowAdStateChanged` last said: `CanShowRewardedAd` as of this frame.
    bool CanShowAd() const { return _canShowAd; }
    bool HasNoAds() const;
    int RewardedAdsWatchedCountDuringSession() const { return _watchedDuringSession; }

    void InitialPreloadAd();
    void SetAdsActive(bool active) { _adsLoadDisabled = !active; }
    /// One of the two is called, usually many frames later, so a view wraps them in `WhileInUse`. A player who is
    /// exempt from ads succeeds at once.
    void ShowRewardedAd(std::function<void()> onSuccess, OnFail onFail, const std::string& placement);

    // The game grants no exemption, and shows rewarded ads only.
    void SetNoAds(bool /*active*/) {}
    void ShowInterstitialAd(const std::function<void()>& /*onSuccess*/, const OnFail& /*onFail*/,
                            const std::string& /*placement*/) {}
    void ShowBanner(const std::string& /*placement*/) {}
    void HideBanner() {}

    Core::GameEvent<bool> CanShowAdStateChanged;

private:
    void Init() override;
    void Uninit() override;
    Engine::Routine UpdateAdsState();
    void SendAccumulatedAnalytics(int watchCount);

    Core::Owned<Core::ProcessAggregator> _processes;
    GameContext* _context = nullptr;
    TimeManager* _time = nullptr;
    IAdManager* _adManager = nullptr;
    AnalyticsEventManager* _analytics = nullptr;
    bool _canShowAd = false;
    bool _adsLoadDisabled = false;
    int _watchedDuringSession = 0;
};

} // namespace AppSystems
