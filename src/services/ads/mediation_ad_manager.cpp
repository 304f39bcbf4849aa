/*
 * Runs one full-screen ad at a time, and a banner beside it, through the mediation service.
 * `ShowAd` stores the caller's callbacks in `_adInProcess` and asks the service to show; what
 * happens next arrives as queued records, which a coroutine started by `InitialPreloadAd` drains
 * and `HandleRecord` turns into calls. The first outcome empties `_adInProcess`, so a later record
 * does not report the same ad twice. Failed, rewarded and closed records also schedule the next
 * load. Without `InitialPreloadAd` no record is handled, and a shown ad never gets its outcome.
 */
#include "services/ads/mediation_ad_manager.h"

#include "core/coroutines/process_aggregator.h"
#include "core/helpers/overloaded.h"
#include "core/injection/dependency_scope.h"

namespace AppSystems {
namespace {

// Stands in for the network name when a load fails, as that record carries no `AdInfo` to take one
// from.
constexpr char UndefinedNetwork[] = "undefined";

void ReportRevenue(const IAdManager::OnRevenuePaid& onRevenuePaid, const Platform::AdInfo& info) {
    onRevenuePaid(info.NetworkName, info.AdUnitIdentifier, info.AdFormat, info.Revenue);
}

} // namespace

struct MediationAdManager::AdInProcess {
    IAdManager::OnSuccess OnSuccess;
    IAdManager::OnStart OnStart;
    IAdManager::OnFail OnFail;
    IAdManager::OnRevenuePaid OnRevenuePaid;
    /// Once the service has an ad for it, a load that fails can only be that of the next ad.
    bool HasAd = false;
    bool Clicked = false;
};

struct MediationAdManager::BannerAdInProcess {
    std::string Placement;
    std::function<void()> OnClick;
    IAdManager::OnFail OnFail;
    IAdManager::OnRevenuePaid OnRevenuePaid;
};

MediationAdManager::MediationAdManager(AdMediationSettings settings, MediationCallbacksManager& callbacksManager)
    : _settings(std::move(settings)), _callbacksManager(callbacksManager), _sdk(callbacksManager.Sdk()) {}

void MediationAdManager::Init() {
    Core::DependencyScope::Application().Inject(_processAggregator);
    if (!SdkIsInitialized()) {
        _callbacksManager.Init(_settings);
    }
}

void MediationAdManager::Uninit() {
    _sdk.DestroyBanner(_settings.PlatformBannerAdId());
    _processAggregator->Uninit();
}

const std::string& MediationAdManager::AdUnitOf(AdType adType) const {
    if (adType != AdType::Rewarded && adType != AdType::Interstitial) {
        throw Engine::ArgumentException("adType is out of range: {}", static_cast<int>(adType));
    }
    return adType == AdType::Rewarded ? _settings.PlatformRewardedVideoAdId()
                                      : _settings.PlatformInterstitialVideoAdId();
}

bool MediationAdManager::CanShowAd() const {
    return SdkIsInitialized() && _sdk.IsReady(AdType::Rewarded, AdUnitOf(AdType::Rewarded));
}

void MediationAdManager::ShowAd(OnSuccess onSuccess, OnFail onFail, OnStart onStart, OnRevenuePaid onRevenuePaid,
                                AdType adType) {
    if (!SdkIsInitialized()) {
        onFail(AdsFailedAction::NotInited, NotInitedCode, "Not inited", "");
        return;
    }
    const std::string& unit = AdUnitOf(adType);
    // The initializer follows the order of the struct's fields, with start before fail, not that
    // of the parameters. Whether an ad is ready is asked before `Show`: if it is, a failed load
    // seen later belongs to the next ad; if not, that failure ends this one with `Load`.
    _adInProcess =
        std::make_shared<AdInProcess>(AdInProcess{std::move(onSuccess), std::move(onStart), std::move(onFail),
                                                  std::move(onRevenuePaid), _sdk.IsReady(adType, unit)});
    _sdk.Show(adType, unit);
}

// Must be called once, as each call would add another polling loop. An interstitial is loaded
// ahead only after a record of an earlier one asks for it.
void MediationAdManager::InitialPreloadAd() {
    _processAggregator->RegisterCoroutine(InfiniteCallbacksCheck());
    PreloadAdInner(0, AdType::Rewarded);
}

void MediationAdManager::PreloadAdInner(float delay, AdType type) {
    _processAggregator->RegisterCoroutine(LoadAdDelayed(delay, type));
}

// Lets a load be asked for before the service has started: after the delay it keeps waiting, frame
// by frame, until it has. A delay of 0 skips the first wait.
Engine::Routine MediationAdManager::LoadAdDelayed(float delay, AdType type) {
    if (delay > 0) {
        co_yield Core::CoroutineSystemWaitForSeconds(delay, /*unscaled=*/true);
    }
    while (!SdkIsInitialized()) {
        co_yield Engine::NextFrame;
    }
    _sdk.Load(type, AdUnitOf(type));
}

Engine::Routine MediationAdManager::InfiniteCallbacksCheck() {
    while (true) {
        ManageCachedCallbacks();
        co_yield Engine::NextFrame;
    }
}

// Empties the rewarded queue, then the interstitial one, then the banner one, so order holds
// within a type but not between types. A record added to the queue being drained is still handled
// in the same pass.
void MediationAdManager::ManageCachedCallbacks() {
    for (const AdType type : {AdType::Rewarded, AdType::Interstitial}) {
        while (const auto record = _callbacksManager.DequeueNextCachedArgs(type)) {
            HandleRecord(type, *record);
        }
    }
    while (const auto record = _callbacksManager.DequeueNextCachedArgs(AdType::Banner)) {
        HandleBannerRecord(*record);
    }
}

// A rewarded ad watched to its end gives displayed, rewarded, closed: `OnStart`, then `OnSuccess`,
// and the closed record finds no ad and only asks for a load. Closed without a reward, the ad ends
// in `Canceled` with code -120.
void MediationAdManager::HandleRecord(AdType type, const IMediationCallbackArgs& record) {
    const auto ad = _adInProcess;
    const Core::Overloaded handlers{
        [](const AdLoadedCallbackArgs&) {},
        [&](const AdDisplayedCallbackArgs& args) {
            if (ad) {
                ad->HasAd = true;
                ad->OnStart(args.AdInfo.NetworkName, args.AdInfo.AdUnitIdentifier);
            }
        },
        [&](const AdClickedCallbackArgs&) {
            if (ad) {
                ad->Clicked = true;
            }
        },
        [&](const AdRevenuePaidCallbackArgs& args) {
            if (ad) {
                ReportRevenue(ad->OnRevenuePaid, args.AdInfo);
            }
        },
        [&](const AdLoadFailedCallbackArgs& args) {
            if (ad && !ad->HasAd) {
                FailAdInProcess(AdsFailedAction::Load, args.ErrorInfo, UndefinedNetwork);
            }
            // Retried whether or not an ad was waiting, but only after the cooldown; the other
            // outcomes load again at once.
            PreloadAdInner(CooldownSeconds, type);
        },
        [&](const AdDisplayFailedCallbackArgs& args) {
            FailAdInProcess(AdsFailedAction::Display, args.ErrorInfo, args.AdInfo.NetworkName);
            PreloadAdInner(0, type);
        },
        [&](const AdRewardedCallbackArgs& args) {
            SuccessAdInProcess(args.AdInfo);
            PreloadAdInner(0, type);
        },
        [&](const AdClosedCallbackArgs& args) {
            // A rewarded ad that was watched to its end has had its outcome by now.
            if (type == AdType::Rewarded) {
                FailAdInProcess(AdsFailedAction::Canceled, {CanceledCode, "Canceled"}, args.AdInfo.NetworkName);
            } else {
                SuccessAdInProcess(args.AdInfo);
            }
            PreloadAdInner(0, type);
        }};
    std::visit(handlers, record);
}

void MediationAdManager::HandleBannerRecord(const IMediationCallbackArgs& record) const {
    const auto banner = _bannerAdInProcess;
    if (!banner) {
        return;
    }
    if (const auto* failed = std::get_if<AdLoadFailedCallbackArgs>(&record)) {
        banner->OnFail(AdsFailedAction::Load, failed->ErrorInfo.Code, failed->ErrorInfo.Message, UndefinedNetwork);
    } else if (const auto* paid = std::get_if<AdRevenuePaidCallbackArgs>(&record)) {
        ReportRevenue(banner->OnRevenuePaid, paid->AdInfo);
    } else if (std::holds_alternative<AdClickedCallbackArgs>(record)) {
        banner->OnClick();
    }
}

void MediationAdManager::FailAdInProcess(AdsFailedAction action, const Platform::AdErrorInfo& error,
                                         const std::string& network) {
    // Emptied before the callback runs, so `OnFail` may call `ShowAd` at once without its new
    // record being cleared, and a second outcome finds nothing to report.
    if (const auto ad = std::exchange(_adInProcess, nullptr)) {
        ad->OnFail(action, error.Code, error.Message, network);
    }
}

void MediationAdManager::SuccessAdInProcess(const Platform::AdInfo& info) {
    if (const auto ad = std::exchange(_adInProcess, nullptr)) {
        ad->OnSuccess(ad->Clicked, info.NetworkName, info.AdUnitIdentifier);
    }
}

void MediationAdManager::ShowBanner(std::string placement, std::function<void()> onShow, std::function<void()> onClick,
                                    OnFail onFail, OnRevenuePaid onRevenuePaid) {
    _bannerAdInProcess = std::make_shared<BannerAdInProcess>(
        BannerAdInProcess{std::move(placement), std::move(onClick), std::move(onFail), std::move(onRevenuePaid)});
    // The record is in place by now, so `IsBannerActive` already holds inside `onShow`, which runs
    // before the service is asked to show the banner.
    onShow();
    _sdk.ShowBanner(_settings.PlatformBannerAdId());
}

void MediationAdManager::HideBanner() {
    if (std::exchange(_bannerAdInProcess, nullptr)) {
        _sdk.HideBanner(_settings.PlatformBannerAdId());
    }
}

float MediationAdManager::GetBannerHeight() const {
    return _sdk.GetAdaptiveBannerHeight(-1) * _sdk.GetScreenDensity();
}

} // namespace AppSystems
