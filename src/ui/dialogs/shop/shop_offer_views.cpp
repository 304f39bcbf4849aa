/*
 * Fills the shop's cards, each of which stands for one offer, found by its id. The two kinds of
 * card choose their picture differently and then share ShowOffer, which adds the first reward and
 * the button. Buying is left to that button.
 */
#include "ui/dialogs/shop/shop_offer_views.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "logic/offers/offers_logic_manager.h"
#include "logic/rewards/rewards_helper.h"
#include "ui/dialogs/rewards/widget_reward_icon_label.h"
#include "ui/dialogs/shop/widget_offer_button.h"
#include "ui/framework/view_support.h"
#include "ui/kit/preloaded_sprite.h"
#include "ui/labels/time_formatter.h"

namespace Ui {

using namespace Game::FeaturesLogic;

NERILO_REGISTER_COMPONENT(WidgetSimpleShopOfferView)
NERILO_REGISTER_COMPONENT(WidgetTimeSkipShopOfferView)

const Definitions::IRewardDef& WidgetShopOfferViewBase::FirstRewardOf(const std::string& offerId) {
    // Both `at` calls throw, so the offer must exist and have at least one reward. The result
    // refers to the offer's own definition and isn't a copy.
    return *Core::DependencyScope::Game().Resolve<OffersLogicManager>().Offers().at(offerId)->Def().Rewards.at(0);
}

void WidgetShopOfferViewBase::ShowOffer(const std::string& offerId, const std::string& iconSprite) {
    _imageIcon->SetSprite(PreloadedSprite(iconSprite));
    _viewBuilder->AddInnerView(this, _widgetRewardIconLabel,
                               RewardsHelper::ConvertToRewardInfo(FirstRewardOf(offerId)));
    // `false` tells the button that this isn't the main placement. No action for a successful
    // purchase is passed.
    _viewBuilder->AddInnerView(this, _widgetOfferButton, offerId, false);
}

void WidgetSimpleShopOfferView::BuildView(const Definitions::SimpleOfferShopItemDef& item) {
    // The item's own picture wins if the override is on. Otherwise the picture comes from the
    // offer's reward.
    ShowOffer(item.OfferId, item.OverrideIcon ? item.OverrideIconSprite
                                              : RewardsHelper::GetDefaultOfferRewardIconResource(item.OfferId));
}

void WidgetTimeSkipShopOfferView::BuildView(const Definitions::TimeSkipOfferShopItemDef& item) {
    // The cast throws if the first reward is of another type, so such an offer can't be shown on
    // this card.
    const auto& income = dynamic_cast<const Definitions::IncomeMinutesRewardDef&>(FirstRewardOf(item.OfferId));
    // The minutes may have a fraction, which a duration over double keeps until the rounding: 1.5
    // minutes become 90 seconds.
    const std::chrono::duration<double, std::chrono::minutes::period> minutes(income.Minutes);
    _labelTime->SetText(TimeFormatter::TimeFormat(TimeFormatMode::Text_Auto,
                                                  std::chrono::round<Core::TimeSpan>(minutes), *Localization));
    ShowOffer(item.OfferId, item.IconSprite);
}

} // namespace Ui
