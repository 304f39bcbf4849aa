/*
 * Waits for the event that an offer's rewards were received, then starts a coroutine that holds
 * back while a hard tutorial is in progress. An offer with an in-app price shows the purchase
 * dialog and hands it the opening of the delayed loot boxes as a callback; other offers open the
 * boxes directly. `Init` injects the services before it subscribes, and `Uninit` drops both the
 * subscription and any coroutine still waiting.
 */
#include "view/loot_boxes/offers_view_controller.h"

#include "core/injection/dependency_scope.h"
#include "logic/offers/offers_logic_manager.h"
#include "tutorial/hard_tutorial_controller.h"
#include "ui/dialogs/shop/dialog_purchase_succeed.h"
#include "ui/framework/view_builder_manager.h"
#include "view/loot_boxes/loot_boxes_view_controller.h"

namespace Game::FeaturesView {

void OffersViewController::Init() {
    Core::DependencyScope::Game().Inject(_offersLogic, _viewBuilder, _lootBoxesViewController, _hardTutorialController,
                                         _subscribeAggregator, _processAggregator);
    _subscribeAggregator->ListenGameEvent(_offersLogic->OnOfferRewardsReceived, this,
                                          &OffersViewController::HandleOfferRewardsReceived);
}

void OffersViewController::Uninit() {
    _subscribeAggregator->ClearSubscriptions();
    _processAggregator->Uninit();
}

void OffersViewController::HandleOfferRewardsReceived(const std::string& offerId) {
    _processAggregator->RegisterCoroutine(ShowRewards(offerId));
}

// The id is taken by value, since the coroutine runs on after the event call whose reference it
// came from.
Engine::Routine OffersViewController::ShowRewards(std::string offerId) {
    while (_hardTutorialController->InProgress()) {
        co_yield Engine::NextFrame;
    }
    const auto openLootBoxes = [this] { _lootBoxesViewController->OpenDelayed(); };
    if (const auto offer = _offersLogic->Offers().at(offerId); offer->IsInAppPurchasePrice()) {
        _viewBuilder->ShowPurchaseSucceed(*offer, openLootBoxes);
    } else {
        openLootBoxes();
    }
}

} // namespace Game::FeaturesView
