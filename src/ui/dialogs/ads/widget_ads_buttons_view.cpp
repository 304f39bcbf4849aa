/*
 * Two buttons share one click handler, and the player's `NoAds` flag decides which of them is
 * active. A click asks the ad manager for a rewarded ad under the stored placement, and the
 * outcome comes back to the action that `BuildView` was given for success or failure. The flag is
 * polled every frame, while the ad's availability arrives by event.
 */
#include "ui/dialogs/ads/widget_ads_buttons_view.h"

#include "profile/game_data.h"
#include "services/ads/game_ad_manager.h"
#include "services/analytics/analytics_event_manager.h"
#include "services/context/game_context.h"
#include "ui/framework/view_support.h"
#include "ui/kit/buttons/widget_button.h"
#include "ui/kit/call_if_set.h"

namespace Ui {

NERILO_REGISTER_COMPONENT(WidgetAdsButtonsView)

void WidgetAdsButtonsView::BuildView(std::string placement, const std::string& adsButtonText,
                                     const std::string& noAdsButtonText, std::function<void()> onSuccess,
                                     std::function<void()> onFail, bool isMainPlacement) {
    auto& scope = Core::DependencyScope::Game();
    // Must come first: `HasNoAds` reads the context, and the steps below ask both services.
    scope.Inject(_gameContext, _adManager);
    _placement = std::move(placement);
    _onSuccess = std::move(onSuccess);
    _onFail = std::move(onFail);

    const auto claim = [this] { HandleClaimClicked(); };
    _viewBuilder->AddInnerView(this, _widgetAdsButton, CreateAdsButtonConfig(claim, adsButtonText));
    _viewBuilder->AddInnerView(this, _widgetNoAdsClaimButton, CreateAdsButtonConfig(claim, noAdsButtonText));
    UpdateButtonsState();
    // The coroutine starts from the flag's present value, which the buttons already show, so it
    // acts only on a later change.
    _processAggregator->RegisterCoroutine(WatchNoAds(HasNoAds()));
    _subscribeAggregator->ListenGameEvent(_adManager->CanShowAdStateChanged, [this] { UpdateAdsButtonInteractable(); });
    // The event reports only changes, so the state at opening is read once by hand.
    UpdateAdsButtonInteractable();

    // Counted only where an ad would really be offered: a player with `NoAds` sees the other
    // button.
    if (isMainPlacement && !HasNoAds()) {
        scope.Resolve<AppSystems::AnalyticsEventManager>().TrackRewardedAdButtonShowed(
            _placement, Brevanto::EventPlacementType::Main);
    }
}

void WidgetAdsButtonsView::CustomUninit() {
    _onSuccess = nullptr;
    _onFail = nullptr;
    WidgetGameBase::CustomUninit();
}

bool WidgetAdsButtonsView::HasNoAds() const {
    return _gameContext->Data->Common.Ads.NoAds;
}

void WidgetAdsButtonsView::SetMarker(bool state) {
    _widgetAdsButton->SetMarker(state);
    _widgetNoAdsClaimButton->SetMarker(state);
}

ButtonConfig WidgetAdsButtonsView::CreateAdsButtonConfig(std::function<void()> activeClick, const std::string& text) {
    return ButtonConfig::CreateYellow().SetActiveClick(std::move(activeClick)).SetText(text);
}

Engine::Routine WidgetAdsButtonsView::WatchNoAds(bool hadNoAds) {
    while (true) {
        // `std::exchange` stores the new value and returns the old one. When the flag goes from
        // false to true, the buttons switch in that frame; in the next one both sides are true and
        // nothing happens.
        if (std::exchange(hadNoAds, HasNoAds()) != HasNoAds()) {
            UpdateButtonsState();
        }
        co_yield Engine::NextFrame;
    }
}

void WidgetAdsButtonsView::UpdateButtonsState() {
    _widgetAdsButton->GetObject().SetActive(!HasNoAds());
    _widgetNoAdsClaimButton->GetObject().SetActive(HasNoAds());
    // An earlier ad may have left it disabled, and nothing else would enable it again.
    _widgetNoAdsClaimButton->SetInteractable(true);
}

void WidgetAdsButtonsView::UpdateAdsButtonInteractable() {
    _widgetAdsButton->SetInteractable(_adManager->CanShowAd());
}

void WidgetAdsButtonsView::HandleClaimClicked() {
    if (!HasNoAds()) {
        // Keeps a second click from asking for another ad while this one is pending. With `NoAds`
        // set the button stays enabled.
        _widgetAdsButton->SetInteractable(false);
        _widgetNoAdsClaimButton->SetInteractable(false);
    }
    _adManager->ShowRewardedAd(
        WhileInUse([this] { HandleSuccess(); }),
        WhileInUse([this](AppSystems::AdsFailedAction, int, const std::string&) { HandleShowAdsFailed(); }),
        _placement);
}

void WidgetAdsButtonsView::HandleSuccess() {
    // Does not enable the ad button, which then waits for the next `CanShowAdStateChanged`.
    CallIfSet(_onSuccess);
}

void WidgetAdsButtonsView::HandleShowAdsFailed() {
    _widgetAdsButton->SetInteractable(true);
    CallIfSet(_onFail);
}

} // namespace Ui
