/*
 * Connects the warehouse in the scene with the dialogs, the floating labels and the tutorial. A
 * tap goes to the lobby dialogs controller, which opens the warehouse's dialog or closes the one
 * that is open. A change in a slot's stock goes to the on-scene widgets' screen, to be shown over
 * the building. Init must come first, since the other methods use what it resolves.
 */
#include "view/transport/warehouse_view_controller.h"

#include "core/events/subscribe_aggregator.h"
#include "core/injection/dependency_scope.h"
#include "definitions/constants_defs.h"
#include "logic/warehouse/warehouse_logic_manager.h"
#include "tutorial/hard_tutorial_aggregator.h"
#include "ui/dialogs/warehouse/dialog_warehouse_and_transport.h"
#include "ui/on_scene/screen_on_scene_widgets.h"
#include "view/world/game_screens_controller.h"
#include "view/world/lobby_dialogs_controller.h"
#include "view/world/main_level_scene_installer.h"
#include "view/world/world_space_interactive.h"

namespace Game::FeaturesView {

using namespace Definitions;

void WarehouseViewController::Init() {
    const auto& scope = Core::DependencyScope::Game();
    scope.Inject(_subscriptions, _screens, _lobbyDialogs, _tutorialTargets);
    _warehouseView = &scope.Resolve<MainLevelSceneInstaller>().WarehouseView();

    WorldSpaceInteractive& interactive = _warehouseView->InteractiveWarehouse();
    // The guard ties the handler to _installed, so a tap that comes after Uninit no longer reaches
    // this controller.
    const std::function<void()> onClick = _installed.Guard([this] { HandleWarehouseClicked(); });
    interactive.Init(onClick);
    _subscriptions->ListenGameEvent(scope.Resolve<FeaturesLogic::WarehouseLogicManager>().OnSlotStoredValueChanged,
                                    this, &WarehouseViewController::HandleSlotStoredValueChanged);
    _tutorialTargets->Bind(this, interactive, HardTutorialElements::InteractiveWarehouse, true);
    // The pivot is dereferenced here, so the scene must have it, though the camera code accepts a
    // null one.
    _tutorialTargets->Bind(this, *PivotCameraTarget(), HardTutorialElements::TransformWarehouse, true);
}

void WarehouseViewController::Uninit() {
    _installed.End();
    _subscriptions->ClearSubscriptions();
    _tutorialTargets->Unbind(this);
}

// Worked out anew on each call: a warehouse at (10, 0, 5) with an offset of (0, 3, 0) gives (10,
// 3, 5).
Engine::Vector3 WarehouseViewController::GetWarehouseWidgetFollowPosition() const {
    return _warehouseView->GetTransform().Position() + _warehouseView->ProblemIngredientsWidgetOffset();
}

void WarehouseViewController::HandleWarehouseClicked() {
    _lobbyDialogs->ProcessClickWarehouseAndTransportMap(Ui::DialogWarehouseAndTransportState::Warehouse);
}

void WarehouseViewController::HandleSlotStoredValueChanged(const FeaturesLogic::IngredientResourceInfo& change) {
    // The handle is empty until the lobby has been opened. A change that comes earlier gets no
    // label, and isn't kept for later.
    if (const auto screen = _screens->ScreenOnSceneWidgets()) {
        screen->ShowResourcesChange(change, _warehouseView->GetTransform().Position() +
                                                _warehouseView->IngredientChangeEffectOffset());
    }
}

} // namespace Game::FeaturesView
