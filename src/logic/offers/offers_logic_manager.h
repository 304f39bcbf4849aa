#pragma once

#include "brevanto/event_enums.h"
#include "core/managers/base_manager.h"
#include "logic/offers/offer_logic.h"

#include <queue>

namespace AppSystems {
class AnalyticsEventManager;
}
namespace Core {
class GameSubscribeAggregator;
}

namespace Game::FeaturesLogic {

/// Holds every offer from the moment the game has loaded, and grants the store purchases that nobody is waiting for.
class OffersLogicManager final : public Core::BaseManager {
public:
    bool OffersCreated() const { return _offersCreated; }
    const Engine::OrderedMap<std::string, std::shared_ptr<OfferLogic>>& Offers() const { return _offers; }

    /// Whether one of these offers costs nothing but perhaps an ad, and is not on cooldown.
    bool CheckAnyOfferReady(const std::vector<std::string>& offerIds) const;
    bool IsOneTimeOfferReady(const std::string& offerId) const;
    std::vector<OfferLogic*> GetIapOffers() const;
    /// The in-app offers that sell this `GamePurchaseId`. Sound tables have exactly one.
    std::vector<OfferLogic*> GetOffersOfProduct(const std::string& productId) const;
    std::vector<OfferLogic*> ActivePermanentOffers() const;
    std::vector<OfferLogic*> ActiveTemporaryOffers() const;

    void TrackOfferShowed(const std::string& offerId) { TrackOffer(offerId, Brevanto::OfferStatus::Show); }
    void TrackOfferClicked(const std::string& offerId) { TrackOffer(offerId, Brevanto::OfferStatus::Click); }
    void TrackOffer(const std::string& offerId, Brevanto::OfferStatus status);

    /// Whether it was granted now. One that comes before the offers exist is granted when they do.
    bool ProcessRestoredPurchaseRewards(const std::string& productId);
    /// Grants the one offer that sells this store product, unless it cannot be had again.
    bool TryGetReward(const std::string& productId);

    /// These three carry the offer's id.
    Core::GameEvent<const std::string&> OnOfferRewardsReceived;
    Core::GameEvent<const std::string&> OnOfferEnabled;
    Core::GameEvent<const std::string&> OnOfferExpired;
    Core::GameEvent<> OnOffersCreated;

private:
    void Init() override;
    void Uninit() override;
    void InitOffers();
    void StartRestorePurchases();
    std::vector<OfferLogic*> OffersWhere(const std::function<bool(const OfferLogic&)>& condition) const;

    AppSystems::GameContext* _context = nullptr;
    AppSystems::AnalyticsEventManager* _analytics = nullptr;
    Core::Owned<Core::GameSubscribeAggregator> _subscriptions;
    Engine::OrderedMap<std::string, std::shared_ptr<OfferLogic>> _offers;
    std::queue<std::string> _restoredProductsPurchases;
    bool _offersCreated = false;
};

} // namespace Game::FeaturesLogic
