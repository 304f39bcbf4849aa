/*
 * Drives the takeaway dialog from the state of the orders logic. BuildView injects that logic,
 * adds the child widgets, subscribes to state changes and draws once. From then on the buttons
 * only call the logic, and its OnStateChanged event brings the dialog back to RefreshView, which
 * picks one of three panels and fills it.
 */
#include "ui/dialogs/takeaway/dialog_takeaway_orders.h"

#include "definitions/constants_defs.h"
#include "generated/labels_map.h"
#include "logic/global_levels/global_level_logic_manager.h"
#include "logic/takeaway/takeaway_orders_logic_manager.h"
#include "services/context/main_game_part_context.h"
#include "ui/dialogs/ads/widget_ads_buttons_view.h"
#include "ui/dialogs/takeaway/widget_takeaway_order.h"
#include "ui/dialogs/takeaway/widget_takeaway_order_progress.h"
#include "ui/framework/view_support.h"
#include "ui/kit/buttons/widget_button.h"
#include "ui/kit/widgets/widget_timer.h"

namespace Ui {

using namespace Game::FeaturesLogic;

NERILO_REGISTER_COMPONENT(DialogTakeawayOrders)

void DialogTakeawayOrders::BuildView() {
    Core::DependencyScope::Game().Inject(_takeawayOrdersLogic);
    // The cards are added before the first RefreshView, because their SetData uses the logic
    // pointer that their own BuildView injects.
    for (const auto& card : _widgetOrders) {
        _viewBuilder->AddInnerView(this, card);
    }
    AddCloseButton(_widgetButtonClose);
    _viewBuilder->AddInnerView(this, _widgetTakeawayOrderProgress);
    _viewBuilder->AddInnerView(this, _widgetTimer);
    BuildSkipButtons();

    _subscribeAggregator->ListenGameEvent(_takeawayOrdersLogic->OnStateChanged, this,
                                          &DialogTakeawayOrders::RefreshView);
    RefreshView();
}

void DialogTakeawayOrders::BuildSkipButtons() {
    const auto& scope = Core::DependencyScope::Game();
    // Read once while building: the price on the button stays that of the level which was current
    // then.
    const ButtonPriceInfo price{
        scope.Resolve<AppSystems::MainGamePartContext>().CurrencyIdHard(),
        scope.Resolve<GlobalLevelLogicManager>().CurrentLevelDef().TakeawayOrders.CooldownSkipHardCost};
    const std::string text = Localization->GetLabel(Generated::LabelsMap::Common_SkipCooldown);
    // Both buttons end in the same call, and the flag tells the logic whether an ad or gems pay
    // for the skip.
    const auto skipForGems = [this] { _takeawayOrdersLogic->TrySkipTimer(false); };
    const auto skipForAd = [this] { _takeawayOrdersLogic->TrySkipTimer(true); };

    _viewBuilder->AddInnerView(
        this, _widgetButtonSkipCooldownHard,
        ButtonConfig::CreateGreen().SetText(text).SetPrice(price, true, false).SetActiveClick(skipForGems));
    _viewBuilder->AddInnerView(this, _widgetAdsButtonsSkipCooldown,
                               Definitions::PlacementConstants::RvTakeawayOrdersSkipTimer, text, text, skipForAd,
                               nullptr, true);
}

void DialogTakeawayOrders::RefreshView() {
    using enum TakeawayOrdersState;
    const TakeawayOrdersState state = _takeawayOrdersLogic->State();
    _goOnCooldownState->SetActive(state == OnCooldown);
    _goGeneratedState->SetActive(state == Generated);
    // One panel serves two states; the progress widget inside it tells them apart.
    _goInProgressFinishedState->SetActive(state == InProgress || state == Finished);

    // Nothing is filled in for InProgress and Finished, since the progress widget listens to the
    // state event itself.
    if (state == OnCooldown) {
        _widgetTimer->SetTimer(WidgetTimerConfig::Create(_takeawayOrdersLogic->GetDateTimeOrdersAvailable(),
                                                         TimeFormatMode::Colon_MinutesSeconds, nullptr, true));
    } else if (state == Generated) {
        // A card's place in the list is its order index: the first card shows order 0, the second
        // order 1. The list must therefore not be longer than the generated orders.
        for (int index = 0; const auto& card : _widgetOrders) {
            card->SetData(index++);
        }
    }
}

} // namespace Ui
