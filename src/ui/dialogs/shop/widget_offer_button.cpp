/*
 * Sells one offer through a button that shows its price, a view for ads or a countdown, of which
 * at most one is visible. BuildView shows a disabled button and starts Initialize, which waits for
 * the store if need be, then subscribes to the offers' events and allows clicks. From then on
 * RefreshView picks what to show from the offer's current state, after an event, a finished
 * countdown or a purchase's answer.
 */
#include "ui/dialogs/shop/widget_offer_button.h"

#include "core/purchases/purchases_manager.h"
#include "generated/labels_map.h"
#include "logic/offers/offers_logic_manager.h"
#include "ui/dialogs/ads/widget_ads_buttons_view.h"
#include "ui/framework/view_support.h"
#include "ui/kit/buttons/widget_button.h"
#include "ui/kit/call_if_set.h"
#include "ui/kit/widgets/widget_timer.h"

namespace Ui {

using Definitions::OfferPriceType;

NERILO_REGISTER_COMPONENT(WidgetOfferButton)

void WidgetOfferButton::BuildView(const std::string& offerId, bool isMainPlacement,
                                  std::function<void()> onPurchaseSucceed) {
    Core::DependencyScope::Game().Inject(_offersLogic, _purchases);
    _offerLogic = _offersLogic->Offers().at(offerId);
    _onPurchaseSucceed = std::move(onPurchaseSucceed);

    const std::string free = Localization->GetLabel(Generated::LabelsMap::AdsButton_Free);
    // Ads have a view of their own, and its clicks end in the same HandleClick as those of the
    // ordinary button.
    _viewBuilder->AddInnerView(
        this, _widgetAdsButtonsView, _offerLogic->Def().PlacementId, free, free, [this] { HandleClick(); }, nullptr,
        isMainPlacement);
    _viewBuilder->AddInnerView(this, _widgetButton, ButtonConfig::CreateGreen());
    _viewBuilder->AddInnerView(this, _widgetTimer);
    HideAll();
    // A disabled button without a price holds the place until Initialize is through.
    ShowButton(ButtonConfig::CreateGreen(), false);
    _processAggregator->RegisterCoroutine(Initialize());
}

void WidgetOfferButton::CustomUninit() {
    _initialized = false;
    // Gives up this widget's share in the offer. The flag above is cleared first, so HandleClick
    // no longer touches the offer.
    _offerLogic.reset();
    _onPurchaseSucceed = nullptr;
    WidgetGameBase::CustomUninit();
}

Engine::Routine WidgetOfferButton::Initialize() {
    // Only offers paid for through the store wait for its products. For the others the loop ends
    // at once.
    while (_offerLogic->IsInAppPurchasePrice() && !_purchases->Loaded()) {
        co_yield Engine::NextFrame;
    }
    // These events aren't tied to this offer, so the button looks at its own offer again whenever
    // one of them fires.
    for (auto* event :
         {&_offersLogic->OnOfferRewardsReceived, &_offersLogic->OnOfferEnabled, &_offersLogic->OnOfferExpired}) {
        _subscribeAggregator->ListenGameEvent(*event, this, &WidgetOfferButton::RefreshView);
    }
    _initialized = true;
    // Events fired during the wait went unheard, so the state is read afresh.
    RefreshView();
}

void WidgetOfferButton::RefreshView() {
    HideAll();
    // An offer that isn't on sale leaves the whole widget empty.
    if (!_offerLogic->IsOnSale()) {
        return;
    }
    if (_offerLogic->IsOnCooldown()) {
        // When the countdown ends it calls RefreshView again, which replaces the timer with the
        // price once the cooldown is over.
        _widgetTimer->SetTimer(WidgetTimerConfig::Create(_offerLogic->GetNextAvailableTime(),
                                                         TimeFormatMode::DigitalClock_HoursMinutesSeconds,
                                                         [this] { RefreshView(); }));
    } else {
        ShowPrice();
    }
}

void WidgetOfferButton::HideAll() {
    // The timer is stopped as well as hidden, so an old countdown doesn't run on behind the next
    // state.
    _widgetTimer->StopTimer();
    _widgetTimer->GetObject().SetActive(false);
    _widgetAdsButtonsView->GetObject().SetActive(false);
    _widgetButton->GetObject().SetActive(false);
}

void WidgetOfferButton::ShowPrice() {
    ButtonConfig config = ButtonConfig::CreateGreen().SetActiveClick([this] { HandleClick(); });
    switch (_offerLogic->GetPriceType()) {
    case OfferPriceType::Free:
        return ShowButton(config.SetLocalization(Generated::LabelsMap::AdsButton_Free).SetMarker());
    case OfferPriceType::InAppPurchase:
        // The price text comes from the store, already in the buyer's currency and format.
        if (const auto* product = _purchases->GetProductMetadata(_offerLogic->GamePurchaseId())) {
            return ShowButton(config.SetText(product->LocalizedPriceString));
        }
        // Without the product's data there is no price to show, so the button stays visible but
        // can't be pressed.
        return ShowButton(config, false);
    case OfferPriceType::Currency: {
        const Definitions::PriceDef& price = _offerLogic->Def().CurrencyPrice;
        return ShowButton(config.SetPrice({price.CurrencyId, price.Amount}, true, false));
    }
    case OfferPriceType::Ad:
        // The ads view got its texts and its action in BuildView, so it only has to be shown and
        // marked.
        _widgetAdsButtonsView->GetObject().SetActive(true);
        return _widgetAdsButtonsView->SetMarker(true);
    }
    // Reached only by a value outside the four cases above, since each of them returns.
    throw Engine::ArgumentException("Offer {} has an unknown price type", _offerLogic->Id());
}

void WidgetOfferButton::ShowButton(const ButtonConfig& config, bool interactable) {
    _widgetButton->GetObject().SetActive(true);
    _widgetButton->SetInteractable(interactable);
    _widgetButton->SetConfig(config);
}

void WidgetOfferButton::HandleClick() {
    // Clicks before the end of Initialize or after CustomUninit are ignored.
    if (_initialized) {
        // The store may answer after the shop has closed. The offer grants its rewards all the same.
        _offerLogic->Purchase(WhileInUse([this](bool succeed) { HandlePurchaseResult(succeed); }));
    }
}

void WidgetOfferButton::HandlePurchaseResult(bool purchaseSucceed) {
    // First, as the action may well close whatever holds this button.
    RefreshView();
    if (purchaseSucceed) {
        // A failed purchase ends with the refresh above, and the caller isn't told. The action may
        // be empty, and it stays set for a later purchase.
        CallIfSet(_onPurchaseSucceed);
    }
}

} // namespace Ui
