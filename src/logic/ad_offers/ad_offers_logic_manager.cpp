/*
 * Ties ad placements to the offers shown for them. Events from the placements show and hide an
 * offer, and listeners are told of both. A claim or rejection made in the offer comes back through
 * its callbacks and is handed to the placements.
 */
#include "logic/ad_offers/ad_offers_logic_manager.h"

#include "core/injection/dependency_scope.h"
#include "logic/ad_placements/dynamic_ad_placements_manager.h"
#include "services/game_state/tutorial_state.h"

namespace Game::FeaturesLogic {

void AdOffersLogicManager::Init() {
    using Self = AdOffersLogicManager;
    Core::DependencyScope::Game().Inject(_placements, _tutorial);
    // The map points into the optional, so the offer must stay in place while the map is used.
    _adOffers[SoftAdOfferLogic::PlacementId] =
        &_softAdOfferLogic.emplace([this] { ProcessRewardClaimed(SoftAdOfferLogic::PlacementId); },
                                   [this] { ProcessRewardRejected(SoftAdOfferLogic::PlacementId); });

    _subscriptions.ListenGameEvent(_placements->OnPlacementAppeared, this, &Self::HandlePlacementAppeared);
    _subscriptions.ListenGameEvent(_placements->OnPlacementDisappeared, this, &Self::HideIfShown);
    _subscriptions.ListenGameEvent(_placements->OnPlacementClaim, this, &Self::Hide);
    _subscriptions.ListenGameEvent(_placements->OnPlacementRejected, this, &Self::Hide);
    _subscriptions.ListenGameEvent(_tutorial->OnLineStarted, this, &Self::HandleTutorialLineStarted);
    // Comes last, so that the offers and listeners are ready for whatever it sets off.
    _placements->StartShowcase();
}

void AdOffersLogicManager::Uninit() {
    _subscriptions.ClearSubscriptions();
}

void AdOffersLogicManager::ProcessRewardClaimed(const std::string& placementId) {
    _placements->ProcessPlacementClaim(placementId);
}

void AdOffersLogicManager::ProcessRewardRejected(const std::string& placementId) {
    _placements->ProcessPlacementRejected(placementId);
}

void AdOffersLogicManager::HandlePlacementAppeared(const std::string& placementId) {
    // An appearance during the tutorial is dropped, not put off until later.
    if (!_tutorial->InProgress()) {
        // Shown before the event, so that listeners find the reward already worked out. `at`
        // throws for a placement without an offer.
        _adOffers.at(placementId)->Show();
        OnPlacementShow.Invoke(placementId);
    }
}

void AdOffersLogicManager::HandleTutorialLineStarted() {
    for (const auto& [placementId, offer] : _adOffers) {
        HideIfShown(placementId);
    }
}

void AdOffersLogicManager::HideIfShown(const std::string& placementId) {
    // A placement may disappear whose offer was held back by the tutorial. Listeners then hear
    // nothing.
    if (_adOffers.at(placementId)->IsShown()) {
        Hide(placementId);
    }
}

void AdOffersLogicManager::Hide(const std::string& placementId) {
    _adOffers.at(placementId)->Hide();
    OnPlacementHide.Invoke(placementId);
}

} // namespace Game::FeaturesLogic
