/*
 * Fills one card with a generated order and lets the player accept it. BuildView wires a plain
 * button and an ad button to the same accept action, and SetData may then be called again and
 * again to show another order. ShowKind decides which of the two buttons is visible, and how the
 * card is coloured.
 */
#include "ui/dialogs/takeaway/widget_takeaway_order.h"

#include "definitions/constants_defs.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "generated/labels_map.h"
#include "logic/rewards/rewards_helper.h"
#include "logic/takeaway/takeaway_orders_logic_manager.h"
#include "ui/dialogs/ads/widget_ads_buttons_view.h"
#include "ui/dialogs/rewards/widget_reward_icon_label.h"
#include "ui/framework/view_support.h"
#include "ui/kit/buttons/widget_button.h"
#include "ui/kit/preloaded_sprite.h"

namespace Ui {

using namespace Game::FeaturesLogic;

NERILO_REGISTER_COMPONENT(WidgetTakeawayOrder)

void WidgetTakeawayOrder::BuildView() {
    Core::DependencyScope::Game().Inject(_takeawayOrdersLogic);
    // Reads `_orderIndex` at the click, not now, so the buttons follow whatever order SetData
    // stored last.
    const auto accept = [this] { _takeawayOrdersLogic->SelectAndStartOrder(_orderIndex); };
    const std::string text = Localization->GetLabel(Generated::LabelsMap::TakeawayOrders_Accept);
    _viewBuilder->AddInnerView(this, _widgetButtonAccept,
                               ButtonConfig::CreateGreen().SetText(text).SetActiveClick(accept));
    _viewBuilder->AddInnerView(this, _widgetAdsButtonsViewAccept,
                               Definitions::PlacementConstants::RvTakeawayOrderAcceptVipOrder, text, text, accept,
                               nullptr, true);
}

void WidgetTakeawayOrder::SetData(int orderIndex) {
    _orderIndex = orderIndex;
    const auto order = _takeawayOrdersLogic->GetGeneratedOrderData(orderIndex);
    const bool vip = order->RewardType == Definitions::TakeawayOrderRewardType::Vip;
    // Must come before the rewards are added, because it removes all the temporary widgets of the
    // order shown before.
    ShowOrder(*order);
    ShowKind(vip, orderIndex == _takeawayOrdersLogic->GetBestOrderIndex());

    // A VIP order shows only the icon of its first reward, and `at` throws if it has none.
    // Returning here leaves just the dishes in `_tempWidgets`.
    if (vip) {
        _imageChestReward->SetSprite(
            PreloadedSprite(RewardsHelper::GetDefaultRewardIcon(*order->Rewards.at(0), false)));
        return;
    }
    for (const auto& reward : order->Rewards) {
        _tempWidgets.emplace_back(_viewBuilder->CreateRewardIconLabel_TakeawayOrders(
            this, *_containerRewards, RewardsHelper::ConvertToRewardInfo(*reward)));
    }
}

void WidgetTakeawayOrder::ShowKind(bool vip, bool best) {
    _imageChestReward->GetObject().SetActive(vip);
    _widgetButtonAccept->GetObject().SetActive(!vip);
    _widgetAdsButtonsViewAccept->GetObject().SetActive(vip);
    for (const auto& object : _specialHeaderObjects) {
        object->SetActive(vip || best);
    }
    // The text is set for a regular order as well, but its header objects are hidden.
    _labelSpecialHeader->SetText(Localization->GetLabel(vip ? Generated::LabelsMap::TakeawayOrders_Vip
                                                            : Generated::LabelsMap::TakeawayOrders_Best));

    // VIP wins over best: an order that is both takes colour 2, a best one 1, a regular one 0.
    // With `at`, a colour list with fewer entries than the index needs throws instead of reading
    // past its end.
    const size_t colorIndex = vip ? 2 : best ? 1 : 0;
    for (const auto& graphic : _colorableGraphicGroup1) {
        graphic->SetColor(_colorsGroup1.at(colorIndex));
    }
    for (const auto& graphic : _colorableGraphicGroup2) {
        graphic->SetColor(_colorsGroup2.at(colorIndex));
    }
}

} // namespace Ui
