#pragma once

#include "platform/ads/ad_mediation.h"
#include "services/ads/ads_failed_action.h"

#include <functional>
#include <string>

namespace AppSystems {

using Platform::AdType;

/// Shows ads, and answers for each shown ad with at most one outcome: a success or a failure.
class IAdManager {
public:
    using OnSuccess = std::function<void(bool clicked, const std::string& networkName, const std::string& adUnitId)>;
    using OnStart = std::function<void(const std::string& networkName, const std::string& adUnitId)>;
    using OnFail = std::function<void(AdsFailedAction action, int code, const std::string& description,
                                      const std::string& networkName)>;
    using OnRevenuePaid = std::function<void(const std::string& networkName, const std::string& adUnitId,
                                             const std::string& adFormat, double revenue)>;

    virtual ~IAdManager() = default;

    /// Whether a rewarded ad is ready.
    virtual bool CanShowAd() const = 0;
    /// The caller of an earlier ad that is still owed its outcome gets none. Throws for a banner.
    virtual void ShowAd(OnSuccess onSuccess, OnFail onFail, OnStart onStart, OnRevenuePaid onRevenuePaid,
                        AdType adType) = 0;
    /// From here on a rewarded ad is kept loaded, and outcomes are delivered.
    virtual void InitialPreloadAd() = 0;

    virtual void ShowBanner(std::string placement, std::function<void()> onShow, std::function<void()> onClick,
                            OnFail onFail, OnRevenuePaid onRevenuePaid) = 0;
    virtual void HideBanner() = 0;
    virtual bool IsBannerActive() const = 0;
    /// In pixels.
    virtual float GetBannerHeight() const = 0;
};

} // namespace AppSystems
