/*
 * Shows ad offer badges in the lobby as their placements come and go. The container maps placement
 * keys to badges and turns show and hide events into active states. The badge itself polls the
 * time left every frame and opens the offer's dialog when clicked.
 */
#include "ui/screens/lobby/ad_offer_badges.h"

#include "definitions/constants_defs.h"
#include "engine/ui/image.h"
#include "logic/ad_offers/ad_offers_logic_manager.h"
#include "services/analytics/analytics_event_manager.h"
#include "ui/dialogs/ads/dialog_ad_offer_soft.h"
#include "ui/framework/view_support.h"
#include "ui/kit/buttons/widget_button.h"

namespace Ui {

using Core::DependencyScope;

NERILO_REGISTER_COMPONENT(WidgetAdOfferSoft)
NERILO_REGISTER_COMPONENT(WidgetAdOffersContainerLobby)

void WidgetAdOfferSoft::BuildView() {
    DependencyScope::Game().Inject(_adOffersLogic);
    _viewBuilder->AddInnerView(this, _widgetButtonClaim, ButtonConfig::CreateNoSpriteChange().SetActiveClick([this] {
        HandleClaimButtonClick();
    }));
}

void WidgetAdOfferSoft::OnFrame() {
    // The logic pointer is null until BuildView injects it, and a frame may come before that.
    if (IsInited()) {
        _progressBarTimeLeft->SetFillAmount(_adOffersLogic->SoftAdOfferLogic().GetTimeLeft01());
    }
}

void WidgetAdOfferSoft::HandleClaimButtonClick() {
    // The click opens the dialog and is tracked as a rewarded ad click; no reward is given here.
    _viewBuilder->ShowAdOfferSoft();
    DependencyScope::Game().Resolve<AppSystems::AnalyticsEventManager>().TrackRewardedAdClick(
        Definitions::PlacementConstants::AdPlacementSoft);
}

void WidgetAdOffersContainerLobby::BuildView() {
    _viewBuilder->AddInnerView(this, _widgetAdOfferSoft);
    // The key has to equal the one the placement events carry. A new badge needs an entry here, or
    // its events make SetOfferShown throw.
    _widgetsOffers = {{"Soft", _widgetAdOfferSoft}};

    auto& offers = DependencyScope::Game().Resolve<Game::FeaturesLogic::AdOffersLogicManager>();
    _subscribeAggregator->ListenGameEvent(offers.OnPlacementShow,
                                          [this](const std::string& key) { SetOfferShown(key, true); });
    _subscribeAggregator->ListenGameEvent(offers.OnPlacementHide,
                                          [this](const std::string& key) { SetOfferShown(key, false); });
    // Badges start hidden and wait for OnPlacementShow. The map must be filled by now, since
    // SetOfferShown looks the badge up in it.
    for (const auto& [key, badge] : _widgetsOffers) {
        SetOfferShown(key, false);
    }
}

void WidgetAdOffersContainerLobby::SetOfferShown(const std::string& placementKey, bool shown) {
    _widgetsOffers.at(placementKey)->GetObject().SetActive(shown);
}

} // namespace Ui
