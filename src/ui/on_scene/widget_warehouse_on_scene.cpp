/*
 * Keeps one icon over the warehouse for each ingredient found to be running short, and hides their
 * container when there are none. Every stock change runs the same comparison between the
 * sufficiency tiers and the icons already shown, so icons are created or removed only when an
 * ingredient crosses that line.
 */
#include "ui/on_scene/widget_warehouse_on_scene.h"

#include "engine/ui/image.h"
#include "logic/warehouse/warehouse_logic_manager.h"
#include "ui/framework/view_support.h"
#include "ui/kit/preloaded_sprite.h"
#include "view/transport/warehouse_view_controller.h"

namespace Ui {

using Tier = Game::FeaturesLogic::WarehouseSlotSufficiencyTier;

NERILO_REGISTER_COMPONENT(WidgetProblemIngredientResource)
NERILO_REGISTER_COMPONENT(WidgetWarehouseOnScene)

void WidgetProblemIngredientResource::BuildView(const std::string& resourceId) {
    _imageResourceIcon->SetSprite(IngredientIcon(resourceId));
}

void WidgetWarehouseOnScene::BuildView() {
    const auto& scope = Core::DependencyScope::Game();
    scope.Inject(_warehouseLogic);
    InitOnSceneBase(scope.Resolve<Game::FeaturesView::WarehouseViewController>().GetWarehouseWidgetFollowPosition());
    _subscribeAggregator->ListenGameEvent(_warehouseLogic->OnSlotStoredValueChanged, this,
                                          &WidgetWarehouseOnScene::HandleWarehouseResourceChanged);
    // The event reports changes, so shortages that already exist need this first pass.
    HandleWarehouseResourceChanged();
}

void WidgetWarehouseOnScene::CustomUninit() {
    // The map is what marks an icon as shown. Stale entries would keep a rebuilt widget from
    // creating its icons.
    _activeProblemWidgets.clear();
    WidgetGameBase::CustomUninit();
}

void WidgetWarehouseOnScene::HandleWarehouseResourceChanged() {
    Engine::Object& container = *_containerProblemIngredientResources;
    for (const std::string& id : _warehouseLogic->GetAllAvailableIngredientResources()) {
        const Tier tier = _warehouseLogic->GetSlotSufficiencyTier(id);
        const bool isShort = tier == Tier::NotEnough || tier == Tier::Empty;
        const bool isShown = _activeProblemWidgets.contains(id);
        // An ingredient that drops from NotEnough to Empty is short and already shown, so neither
        // branch runs and its icon stays.
        if (isShort && !isShown) {
            _activeProblemWidgets[id] =
                _viewBuilder->CreateProblemIngredientResource(this, container.GetTransform(), id);
        } else if (isShown && !isShort) {
            // The inner view is removed first, because its handle is read from the entry that the
            // next line erases.
            RemoveInnerView(_activeProblemWidgets.at(id));
            _activeProblemWidgets.erase(id);
        }
    }
    container.SetActive(!_activeProblemWidgets.empty());
}

} // namespace Ui
