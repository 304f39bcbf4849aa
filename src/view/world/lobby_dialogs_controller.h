#pragma once

#include "core/events/subscribe_aggregator.h"
#include "core/injection/owned.h"
#include "engine/base/handle.h"
#include "services/game_state/logic_managers.h"

namespace Engine {
class Transform;
}
namespace Ui {
class DialogBase;
class ViewBuilderManager;
enum class DialogRestaurantState;
enum class DialogWarehouseAndTransportState;
} // namespace Ui

namespace Game::FeaturesView {

class CameraController;
class GameScreensController;
class ProductionPointsViewController;
class RestaurantViewController;
class WarehouseViewController;
class WorldSpaceInteractive;

enum class LobbyMenuButtonType { None, Managers, Restaurant, Shop, Orders };

/// Owns the one station dialog that may be open over the lobby, and slides the camera to the station. A tap on the
/// ground or a drag closes it.
class LobbyDialogsController final : public AppSystems::ILevelViewController {
public:
    void Init() override;
    void Uninit() override;

    /// While a dialog is open, these four only close it.
    void ProcessClickRestaurantButton();
    void ProcessClickWarehouseAndTransportButton();
    void ProcessClickRestaurantMap(Ui::DialogRestaurantState state);
    void ProcessClickWarehouseAndTransportMap(Ui::DialogWarehouseAndTransportState state);
    /// Replaces another dialog, or turns the production points' own to this one.
    void HandleProductionPointClicked(const std::string& productionPointId);

    void HandleEmptyClick();
    void CloseAllDialogs() { HandleEmptyClick(); }
    void ScrollCameraTo(const Engine::Transform& target) const;

    /// Empty if none is open.
    const Engine::Handle<Ui::DialogBase>& CurrentDialog() const { return _currentDialog; }

    Core::GameEvent<LobbyMenuButtonType> OnLobbyDialogChanged;

private:
    /// False if there was none to close.
    bool TryCloseCurrentDialog();
    const Engine::Transform* CameraTargetOf(Ui::DialogRestaurantState state) const;
    const Engine::Transform* CameraTargetOf(Ui::DialogWarehouseAndTransportState state) const;

    Ui::ViewBuilderManager* _viewBuilder = nullptr;
    GameScreensController* _gameScreensController = nullptr;
    CameraController* _cameraController = nullptr;
    ProductionPointsViewController* _productionPointsViewController = nullptr;
    RestaurantViewController* _restaurantViewController = nullptr;
    WarehouseViewController* _warehouseViewController = nullptr;

    Engine::Handle<WorldSpaceInteractive> _ground;
    Engine::Handle<Ui::DialogBase> _currentDialog;
    Core::Owned<Core::GameSubscribeAggregator> _subscribeAggregator;
};

} // namespace Game::FeaturesView
