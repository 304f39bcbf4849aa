#pragma once

#include "core/events/subscribe_aggregator.h"
#include "logic/ad_offers/soft_ad_offer_logic.h"
#include "services/game_state/logic_managers.h"

#include <map>
#include <optional>
#include <string>

namespace AppSystems {
class ITutorialState;
}

namespace Game::FeaturesLogic {

/// Shows and hides the offer of each ad placement as the placements come and go, but never during the tutorial.
class AdOffersLogicManager final : public AppSystems::ILevelLogicManager {
public:
    void Init() override;
    void PostInit() override {}
    void Uninit() override;

    FeaturesLogic::SoftAdOfferLogic& SoftAdOfferLogic() { return _softAdOfferLogic.value(); }

    void ProcessRewardClaimed(const std::string& placementId);
    void ProcessRewardRejected(const std::string& placementId);

    /// Both carry the placement's id.
    Core::GameEvent<const std::string&> OnPlacementShow;
    Core::GameEvent<const std::string&> OnPlacementHide;

private:
    void HandlePlacementAppeared(const std::string& placementId);
    void HandleTutorialLineStarted();
    void HideIfShown(const std::string& placementId);
    void Hide(const std::string& placementId);

    DynamicAdPlacementsManager* _placements = nullptr;
    AppSystems::ITutorialState* _tutorial = nullptr;
    Core::GameSubscribeAggregator _subscriptions;
    std::optional<FeaturesLogic::SoftAdOfferLogic> _softAdOfferLogic;
    std::map<std::string, IAdOfferLogic*> _adOffers;
};

} // namespace Game::FeaturesLogic
