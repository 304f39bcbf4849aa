#pragma once

#include "core/events/game_event.h"
#include "engine/base/ordered_map.h"
#include "services/game_state/logic_managers.h"
#include "view/production/production_point_view.h"

namespace Game::HardTutorials {
class HardTutorialAggregator;
}

namespace Game::FeaturesView {

class MainLevelSceneInstaller;

/// Sets up those of the scene's production points that the level has, and hides the others.
class ProductionPointsViewController final : public AppSystems::ILevelViewController {
public:
    using Views = Engine::OrderedMap<std::string, Engine::Handle<ProductionPointView>>;

    void Init() override;
    void Uninit() override;

    /// By point id, locked or not.
    const Views& ProductionPointViews() const { return _productionPointViews; }
    void BakeNavMesh();

    Core::GameEvent<std::string> OnProductionPointClicked;

private:
    void SetUp(ProductionPointView& view);
    void HandleProductionPointUnlocked(const std::string& id);

    MainLevelSceneInstaller* _installer = nullptr;
    FeaturesLogic::ProductionPointsLogicManager* _points = nullptr;
    Core::Owned<Core::GameSubscribeAggregator> _subscriptions;
    HardTutorials::HardTutorialAggregator* _tutorialTargets = nullptr;
    Views _productionPointViews;
};

} // namespace Game::FeaturesView
