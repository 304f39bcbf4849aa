#pragma once

#include "core/injection/owned.h"
#include "services/game_state/logic_managers.h"
#include "view/transport/warehouse_view.h"

namespace Core {
class GameSubscribeAggregator;
}
namespace Game::FeaturesLogic {
struct IngredientResourceInfo;
}
namespace Game::HardTutorials {
class HardTutorialAggregator;
}

namespace Game::FeaturesView {

class GameScreensController;
class LobbyDialogsController;

/// Opens the warehouse's dialog on a tap, and floats a label over it for each change of stock.
class WarehouseViewController final : public AppSystems::ILevelViewController {
public:
    void Init() override;
    void Uninit() override;

    Engine::Transform* PivotCameraTarget() const { return _warehouseView->PivotCameraTarget(); }
    Engine::Vector3 GetWarehouseWidgetFollowPosition() const;

private:
    void HandleWarehouseClicked();
    void HandleSlotStoredValueChanged(const FeaturesLogic::IngredientResourceInfo& change);

    Core::Owned<Core::GameSubscribeAggregator> _subscriptions;
    GameScreensController* _screens = nullptr;
    LobbyDialogsController* _lobbyDialogs = nullptr;
    HardTutorials::HardTutorialAggregator* _tutorialTargets = nullptr;
    Engine::Handle<WarehouseView> _warehouseView;
    /// Ends the warehouse's taps.
    Engine::Lifetime _installed;
};

} // namespace Game::FeaturesView
