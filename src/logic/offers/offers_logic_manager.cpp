/*
 * Creates one offer per definition once the game state reports that it has loaded, and passes each
 * offer's events on with the offer's id added. Store purchases that are restored earlier wait in a
 * queue, which InitOffers empties after the offers exist; later ones go straight to TryGetReward.
 * The list queries share OffersWhere and hand out raw pointers, while _offers keeps the ownership.
 * Uninit undoes InitOffers, after which purchases are queued again.
 */
#include "logic/offers/offers_logic_manager.h"

#include "core/events/subscribe_aggregator.h"
#include "core/injection/dependency_scope.h"
#include "core/logging/logger.h"
#include "definitions/definitions_holder.h"
#include "engine/base/deferred_release.h"
#include "services/analytics/analytics_event_manager.h"
#include "services/context/game_context.h"
#include "services/game_state/game_state_controller.h"

namespace Game::FeaturesLogic {
namespace {

using Definitions::OfferPriceType;

Core::Logger Log() {
    return Core::Logger::For<OffersLogicManager>();
}

} // namespace

void OffersLogicManager::Init() {
    AppSystems::IGameStateController* gameState = nullptr;
    Core::DependencyScope::Game().Inject(gameState, _context, _analytics, _subscriptions);
    _subscriptions->ListenGameEvent(gameState->OnGameLoaded, this, &OffersLogicManager::InitOffers);
}

void OffersLogicManager::Uninit() {
    // Cleared first, so that events raised while the offers shut down are no longer passed on.
    _subscriptions->ClearSubscriptions();
    // The exchange empties _offers before the loop starts, so a lookup made during an offer's
    // Uninit finds nothing half shut down.
    for (auto& [id, offer] : std::exchange(_offers, {})) {
        offer->Uninit();
        // Moving the pointer out keeps the offer alive beyond this loop, for code that still holds
        // a raw pointer from one of the queries.
        Engine::ReleaseAtFrameEnd(std::move(offer));
    }
    // The queue of restored purchases is not emptied here, so ids still in it are tried by the
    // next InitOffers.
    _offersCreated = false;
}

void OffersLogicManager::InitOffers() {
    for (const auto& [id, def] : _context->Defs->Offers.Offers) {
        OfferLogic& offer = *(_offers[id] = std::make_shared<OfferLogic>(id, def));
        // The handlers outlive this loop, so they capture the id by value.
        _subscriptions->ListenGameEvent(offer.OnRewardsReceived, [this, id] { OnOfferRewardsReceived.Invoke(id); });
        _subscriptions->ListenGameEvent(offer.OnOfferEnabled, [this, id] { OnOfferEnabled.Invoke(id); });
        _subscriptions->ListenGameEvent(offer.OnOfferExpired, [this, id] { OnOfferExpired.Invoke(id); });
    }
    // Set before the event, so that a listener which passes on a restored purchase has it tried at
    // once. The queue is drained only after the event, when listeners have had the chance to
    // subscribe to the rewards.
    _offersCreated = true;
    OnOffersCreated.Invoke();
    StartRestorePurchases();
}

void OffersLogicManager::StartRestorePurchases() {
    // Each queued id gets one attempt: the queue is swapped out first and a refused id is not put
    // back, only logged by TryGetReward.
    for (auto waiting = std::exchange(_restoredProductsPurchases, {}); !waiting.empty(); waiting.pop()) {
        TryGetReward(waiting.front());
    }
}

std::vector<OfferLogic*>
OffersLogicManager::OffersWhere(const std::function<bool(const OfferLogic&)>& condition) const {
    std::vector<OfferLogic*> found;
    for (const auto& [id, offer] : _offers) {
        if (condition(*offer)) {
            found.push_back(offer.get());
        }
    }
    return found;
}

bool OffersLogicManager::CheckAnyOfferReady(const std::vector<std::string>& offerIds) const {
    return std::ranges::any_of(offerIds, [this](const std::string& id) {
        // TryGet yields a pointer to the stored shared pointer, hence the double dereference. An
        // unknown id counts as not ready, and an empty list gives false.
        const auto* offer = _offers.TryGet(id);
        return offer && ((*offer)->GetPriceType() == OfferPriceType::Free || (*offer)->IsAdPrice()) &&
               !(*offer)->IsOnCooldown();
    });
}

bool OffersLogicManager::IsOneTimeOfferReady(const std::string& offerId) const {
    const auto* offer = _offers.TryGet(offerId);
    return offer && (*offer)->IsActive();
}

std::vector<OfferLogic*> OffersLogicManager::GetIapOffers() const {
    return OffersWhere(&OfferLogic::IsInAppPurchasePrice);
}

std::vector<OfferLogic*> OffersLogicManager::GetOffersOfProduct(const std::string& productId) const {
    return OffersWhere(
        [&](const OfferLogic& offer) { return offer.IsInAppPurchasePrice() && offer.GamePurchaseId() == productId; });
}

std::vector<OfferLogic*> OffersLogicManager::ActivePermanentOffers() const {
    return OffersWhere([](const OfferLogic& offer) { return offer.IsOneTimePermanent() && offer.IsActive(); });
}

std::vector<OfferLogic*> OffersLogicManager::ActiveTemporaryOffers() const {
    return OffersWhere([](const OfferLogic& offer) { return offer.IsOneTimeTemporary() && offer.IsActive(); });
}

void OffersLogicManager::TrackOffer(const std::string& offerId, Brevanto::OfferStatus status) {
    // An id without an offer makes this lookup throw, whereas the readiness checks above just
    // answer false.
    const Definitions::OfferDef& def = _offers.at(offerId)->Def();
    _analytics->TrackOfferEvent(status, offerId, offerId, def.SkuGroup, def.PlacementId,
                                Brevanto::EventPlacementType::Main);
}

bool OffersLogicManager::ProcessRestoredPurchaseRewards(const std::string& productId) {
    if (_offersCreated) {
        return TryGetReward(productId);
    }
    _restoredProductsPurchases.push(productId);
    Log().Information("restored purchases length {0} added {1}", _restoredProductsPurchases.size(), productId);
    // False here means postponed, the same answer as for a refused purchase, so callers cannot
    // tell the two apart.
    return false;
}

bool OffersLogicManager::TryGetReward(const std::string& productId) {
    const std::vector<OfferLogic*> offers = GetOffersOfProduct(productId);
    if (offers.empty()) {
        Log().Error("Can`t process restore {0} - no offer with such product id", productId);
        return false;
    }
    // With two offers for one product nothing tells which was bought, so neither is granted and
    // the log lists both ids.
    if (offers.size() > 1) {
        std::string offerIds;
        for (const OfferLogic* offer : offers) {
            offerIds += offer->Id() + " ";
        }
        Log().Error("Can`t process restore {0} - several offers with such product id: {1}", productId, offerIds);
        return false;
    }
    OfferLogic& offer = *offers.front();
    // These two values serve the log only; CanProcess makes the decision. They are read before
    // ReceiveRewards, so the log shows the state before the grant.
    const bool consumable = offer.Def().Consumable;
    const int purchased = offer.OfferData().Purchase.PurchasesAmount;
    if (!offer.CanProcess()) {
        Log().Error("Can`t process restore {0} is consumable {1} purchased {2}", productId, consumable, purchased);
        return false;
    }
    Log().Information("Process restore {0} is consumable {1} purchased {2}", productId, consumable, purchased);
    offer.ReceiveRewards();
    return true;
}

} // namespace Game::FeaturesLogic
