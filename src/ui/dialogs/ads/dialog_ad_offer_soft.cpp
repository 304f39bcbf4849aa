/*
 * Shows an ad offer with its reward amount and passes the player's answer to the offer logic.
 * BuildView wires the ad buttons to HandleAdSuccess and the close button to the dialog's closing.
 */
#include "ui/dialogs/ads/dialog_ad_offer_soft.h"

#include "definitions/constants_defs.h"
#include "engine/ui/label.h"
#include "generated/labels_map.h"
#include "logic/ad_offers/ad_offers_logic_manager.h"
#include "services/formatting/scientific_notation.h"
#include "ui/dialogs/ads/widget_ads_buttons_view.h"
#include "ui/framework/view_support.h"
#include "ui/kit/buttons/widget_button.h"

namespace Ui {

NERILO_REGISTER_COMPONENT(DialogAdOfferSoft)

void DialogAdOfferSoft::BuildView() {
    // Has to come first, as the reward amount below is read through the injected logic.
    Core::DependencyScope::Game().Inject(_adOffersLogic);
    const std::string claim = Localization->GetLabel(Generated::LabelsMap::AdOffer_Soft_Claim);
    _viewBuilder->AddInnerView(
        this, _widgetAdsButtonsView, Definitions::PlacementConstants::AdPlacementSoft, claim, claim,
        [this] { HandleAdSuccess(); }, nullptr, true);
    AddCloseButton(_widgetButtonClose);
    // Read once, when the view is built; a later change of the amount is not shown.
    _labelRewardAmount->SetText(
        AppSystems::ScientificNotation::ShowPossession(_adOffersLogic->SoftAdOfferLogic().GetRewardAmount()));
}

void DialogAdOfferSoft::HandleCloseClicked() {
    // While the exit is locked, a close click neither rejects the offer nor closes the dialog.
    if (!_exitLocked) {
        _adOffersLogic->SoftAdOfferLogic().RejectReward();
        DialogBase::HandleCloseClicked();
    }
}

void DialogAdOfferSoft::HandleAdSuccess() {
    if (!_exitLocked) {
        _adOffersLogic->SoftAdOfferLogic().ClaimReward();
        HandleCloseClicked();
    }
}

} // namespace Ui
