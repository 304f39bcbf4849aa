#pragma once

#include "core/coroutines/process_aggregator.h"
#include "core/events/subscribe_aggregator.h"
#include "core/injection/owned.h"
#include "services/game_state/logic_managers.h"

namespace Game::FeaturesLogic {
class OffersLogicManager;
}
namespace Game::HardTutorials {
class HardTutorialController;
}
namespace Ui {
class ViewBuilderManager;
}

namespace Game::FeaturesView {

class LootBoxesViewController;

/// Follows up a bought offer, once no tutorial runs: the thanks for a purchase with money, then its loot boxes.
class OffersViewController final : public AppSystems::ILevelViewController {
public:
    void Init() override;
    void Uninit() override;
    void HandleOfferRewardsReceived(const std::string& offerId);

private:
    Engine::Routine ShowRewards(std::string offerId);

    FeaturesLogic::OffersLogicManager* _offersLogic = nullptr;
    Ui::ViewBuilderManager* _viewBuilder = nullptr;
    LootBoxesViewController* _lootBoxesViewController = nullptr;
    HardTutorials::HardTutorialController* _hardTutorialController = nullptr;
    Core::Owned<Core::GameSubscribeAggregator> _subscribeAggregator;
    Core::Owned<Core::ProcessAggregator> _processAggregator;
};

} // namespace Game::FeaturesView
