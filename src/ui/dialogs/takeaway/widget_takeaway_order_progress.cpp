/*
 * Shows the accepted order with its progress bar and the buttons to cancel or claim it. BuildView
 * wires the buttons and subscribes to two events: a state change redraws the whole widget, a
 * progress change just the bar. The buttons change the logic and do not redraw anything
 * themselves.
 */
#include "ui/dialogs/takeaway/widget_takeaway_order_progress.h"

#include "definitions/constants_defs.h"
#include "engine/ui/image.h"
#include "generated/labels_map.h"
#include "logic/rewards/rewards_helper.h"
#include "logic/takeaway/takeaway_orders_logic_manager.h"
#include "ui/dialogs/ads/widget_ads_buttons_view.h"
#include "ui/dialogs/rewards/widget_reward_icon_label.h"
#include "ui/framework/view_support.h"
#include "ui/kit/buttons/widget_button.h"
#include "ui/kit/widgets/widget_progress_bar.h"
#include "view/loot_boxes/loot_boxes_view_controller.h"

namespace Ui {

using namespace Game::FeaturesLogic;

NERILO_REGISTER_COMPONENT(WidgetTakeawayOrderProgress)

void WidgetTakeawayOrderProgress::BuildView() {
    Core::DependencyScope::Game().Inject(_takeawayOrdersLogic);
    const auto claim = [this] { Claim(false); };
    const auto claimDouble = [this] { Claim(true); };
    const auto cancel = [this] { _takeawayOrdersLogic->CancelCurrentOrder(); };
    _viewBuilder->AddInnerView(
        this, _widgetButtonClaimReward,
        ButtonConfig::CreateGreen().SetLocalization(Generated::LabelsMap::TakeawayOrders_Claim).SetActiveClick(claim));
    _viewBuilder->AddInnerView(
        this, _widgetButtonCancel,
        ButtonConfig::CreateRed().SetLocalization(Generated::LabelsMap::TakeawayOrders_Cancel).SetActiveClick(cancel));
    _viewBuilder->AddInnerView(this, _widgetProgressBar);
    _viewBuilder->AddInnerView(this, _widgetAdsButtonsClaimDouble,
                               Definitions::PlacementConstants::RvTakeawayOrderDoubleReward,
                               Localization->GetLabel(Generated::LabelsMap::Common_RewardX2),
                               Localization->GetLabel(Generated::LabelsMap::Common_Get), claimDouble, nullptr, true);

    const auto refresh = [this] {
        RefreshView();
        // Or a new order would start with the last one's bar.
        RefreshProgress();
    };
    _subscribeAggregator->ListenGameEvent(_takeawayOrdersLogic->OnStateChanged, refresh);
    _subscribeAggregator->ListenGameEvent(_takeawayOrdersLogic->OnOrderProgressChanged, this,
                                          &WidgetTakeawayOrderProgress::RefreshProgress);
    // Draws at once, since an order may already be under way when the widget is built and no event
    // would announce it.
    refresh();
}

void WidgetTakeawayOrderProgress::RefreshView() {
    const TakeawayOrdersState state = _takeawayOrdersLogic->State();
    const bool finished = state == TakeawayOrdersState::Finished;
    // In the other states there is no accepted order to show, so the old content stays as it was.
    // RefreshProgress has no such check and runs on each state change.
    if (!finished && state != TakeawayOrdersState::InProgress) {
        return;
    }
    _goStatusInProgress->SetActive(!finished);
    _goButtonsInProgress->SetActive(!finished);
    _goStatusFinished->SetActive(finished);
    _goButtonsFinished->SetActive(finished);

    const auto order = _takeawayOrdersLogic->GeneratedOrderInProgressData();
    // ShowOrder clears the old dishes and rewards first, so repeated refreshes don't pile up
    // widgets. The rewards have to be added after it.
    ShowOrder(*order);
    for (const auto& reward : order->Rewards) {
        _tempWidgets.emplace_back(_viewBuilder->CreateRewardIconLabel_TakeawayOrders_Bold(
            this, *_containerRewards, RewardsHelper::ConvertToRewardInfo(*reward)));
    }
}

void WidgetTakeawayOrderProgress::RefreshProgress() {
    const float progress = _takeawayOrdersLogic->GetCurrentOrderProgress01();
    // Expects a fraction from 0 to 1. The text is rounded to the nearest whole percent, so 0.374
    // reads "37%" and 0.996 already reads "100%", while the bar gets the exact value.
    _widgetProgressBar->SetData(progress, fmt::format("{}%", std::lrint(progress * 100)));
}

void WidgetTakeawayOrderProgress::Claim(bool doubleBonus) {
    // The reward is collected before the loot boxes are opened, so that a chest among the rewards
    // has been granted by then. The flag is the only difference between the plain claim and the
    // one behind the ad.
    _takeawayOrdersLogic->CollectRewardForActiveOrder(doubleBonus);
    Core::DependencyScope::Game().Resolve<Game::FeaturesView::LootBoxesViewController>().OpenDelayed();
}

} // namespace Ui
