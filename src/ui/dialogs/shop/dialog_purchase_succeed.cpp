/*
 * Lists what a purchase brought and runs the caller's action once when the player closes the
 * dialog. The rewards are read from the offer's definition for display only, and nothing is
 * granted here.
 */
#include "ui/dialogs/shop/dialog_purchase_succeed.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "generated/labels_map.h"
#include "logic/offers/offer_logic.h"
#include "logic/rewards/rewards_helper.h"
#include "ui/framework/view_support.h"
#include "ui/kit/buttons/widget_button.h"
#include "ui/kit/call_if_set.h"
#include "ui/kit/preloaded_sprite.h"

namespace Ui {

using namespace Game::FeaturesLogic;

NERILO_REGISTER_COMPONENT(WidgetPurchaseRewardDef)
NERILO_REGISTER_COMPONENT(DialogPurchaseSucceed)

void WidgetPurchaseRewardDef::BuildView(const Definitions::IRewardDef& rewardDef) {
    _imageIcon->SetSprite(PreloadedSprite(RewardsHelper::GetDefaultRewardIcon(rewardDef, true)));
    _labelReward->SetText(RewardsHelper::GetDefaultRewardLabel(rewardDef));
}

void DialogPurchaseSucceed::BuildView(const OfferLogic& offer, std::function<void()> onDialogClosed) {
    _onDialogClosed = std::move(onDialogClosed);
    _viewBuilder->AddInnerView(this, _widgetCloseButton,
                               ButtonConfig::CreateGreen().SetLocalization(Generated::LabelsMap::Common_Ok));
    // The OK button doubles as the dialog's close button, so its click ends in HandleCloseClicked.
    SetDialogCloseButton(*_widgetCloseButton);
    for (const auto& reward : offer.Def().Rewards) {
        _viewBuilder->CreatePurchaseRewardDef(this, *_containerRewards, *reward);
    }
}

void DialogPurchaseSucceed::HandleCloseClicked() {
    // The member is emptied before the action runs, so a second click, or a close caused by the
    // action itself, finds nothing left to call.
    CallIfSet(std::exchange(_onDialogClosed, nullptr));
    DialogBase::HandleCloseClicked();
}

void DialogPurchaseSucceed::CustomUninit() {
    // An action still held here is dropped without a call, along with whatever it captured.
    _onDialogClosed = nullptr;
    DialogBase::CustomUninit();
}

} // namespace Ui
