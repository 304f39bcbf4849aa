#pragma once

#include "core/injection/owned.h"
#include "core/managers/base_manager.h"
#include "engine/base/routine.h"
#include "services/ads/ad_manager.h"
#include "services/ads/mediation_callbacks_manager.h"
#include "services/settings/sdk_settings.h"

namespace Core {
class ProcessAggregator;
}

namespace AppSystems {

/// Keeps an ad loaded at the mediation service, and once a frame turns the service's recorded callbacks into the
/// outcome of the ad that is being shown.
class MediationAdManager final : public Core::BaseManager, public IAdManager {
public:
    /// Real seconds from a failed load to the next try.
    static constexpr float CooldownSeconds = 300;
    static constexpr int NotInitedCode = -100;
    static constexpr int CanceledCode = -120;

    MediationAdManager(AdMediationSettings settings, MediationCallbacksManager& callbacksManager);

    bool SdkIsInitialized() const { return _sdk.IsInitialized(); }
    /// The service does not ask for it.
    void SetScreenRecordingState(bool /*recording*/) {}

    bool CanShowAd() const override;
    void ShowAd(OnSuccess onSuccess, OnFail onFail, OnStart onStart, OnRevenuePaid onRevenuePaid,
                AdType adType) override;
    void InitialPreloadAd() override;
    void ShowBanner(std::string placement, std::function<void()> onShow, std::function<void()> onClick, OnFail onFail,
                    OnRevenuePaid onRevenuePaid) override;
    void HideBanner() override;
    bool IsBannerActive() const override { return _bannerAdInProcess != nullptr; }
    float GetBannerHeight() const override;

private:
    struct AdInProcess;
    struct BannerAdInProcess;

    void Init() override;
    void Uninit() override;

    Engine::Routine InfiniteCallbacksCheck();
    void ManageCachedCallbacks();
    void HandleRecord(AdType type, const IMediationCallbackArgs& record);
    void HandleBannerRecord(const IMediationCallbackArgs& record) const;
    void FailAdInProcess(AdsFailedAction action, const Platform::AdErrorInfo& error, const std::string& network);
    void SuccessAdInProcess(const Platform::AdInfo& info);
    void PreloadAdInner(float delay, AdType type);
    Engine::Routine LoadAdDelayed(float delay, AdType type);
    const std::string& AdUnitOf(AdType adType) const;

    AdMediationSettings _settings;
    MediationCallbacksManager& _callbacksManager;
    Platform::IAdMediation& _sdk;
    // Shared, since a callback may replace the record that holds it.
    std::shared_ptr<AdInProcess> _adInProcess;
    std::shared_ptr<BannerAdInProcess> _bannerAdInProcess;
    Core::Owned<Core::ProcessAggregator> _processAggregator;
};

} // namespace AppSystems
