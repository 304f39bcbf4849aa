/*
 * Shows one production point as its logic has it: locked or built up, with as many workers as it
 * counts and with its manager once unlocked. `Init` injects the services, subscribes and runs the
 * full refresh, which can be repeated after an unlock. The opened state comes first in that
 * refresh because it fetches the point's logic; while that is null, no manager is created and no
 * worker is shown. Later events update just the part they concern.
 */
#include "view/production/production_point_view.h"

#include "core/events/subscribe_aggregator.h"
#include "core/injection/dependency_scope.h"
#include "engine/scene/component_registry.h"
#include "logic/managers/managers_logic_manager.h"
#include "logic/production/production_points_logic_manager.h"
#include "services/context/main_game_part_context.h"
#include "ui/on_scene/screen_on_scene_widgets.h"
#include "view/world/game_screens_controller.h"
#include "view/world/world_space_interactive.h"

namespace Game::FeaturesView {

using namespace Definitions;

namespace {

// The cast gives null both for a manager without a bonus and for one whose bonus is of another
// type, so neither matches a point.
bool Manages(const ManagerDef& manager, const std::string& pointId) {
    const auto* bonus = dynamic_cast<const ProductionPointManagerBonusDef*>(manager.Bonus.get());
    return manager.ManagerGroup == ManagerGroup::ProductionPoints && bonus != nullptr &&
           bonus->TargetProductionPointId == pointId;
}

} // namespace

NERILO_REGISTER_COMPONENT(ProductionPointView)

void ProductionPointView::HandleProductionPointIdChanged() {
    // A point without an id keeps the name its object already has.
    if (!Id().empty()) {
        GetObject().SetName(Id());
    }
}

void ProductionPointView::Init(std::function<void()> onClick) {
    InitActor();
    Core::DependencyScope::Game().Inject(_context, _points, _managers, _screens);
    _worldSpaceInteractive->Init(WhileActing(std::move(onClick)));
    _subscriptions->ListenGameEvent(_points->OnProductionPointStatUpgraded, this,
                                    &ProductionPointView::HandleProductionPointUpgraded);
    _subscriptions->ListenGameEvent(_managers->OnManagerUnlocked, this, &ProductionPointView::CreateManagerView);
    RefreshProductionPointView();
}

void ProductionPointView::Uninit() {
    // Ends the subscriptions first, so that no event can create a manager or start a worker after
    // these have been stopped.
    LevelActor::Uninit();
    if (_managerView) {
        _managerView->Uninit();
    }
    UninitWorkers();
}

void ProductionPointView::RefreshProductionPointView() {
    RefreshOpenedState();
    CreateManagerView();
    CreateWorkers();
}

void ProductionPointView::RefreshOpenedState() {
    const bool unlocked = _points->CheckIsProductionPointUnlocked(Id());
    _worldSpaceInteractive->GetObject().SetActive(unlocked);
    _goUnlockedVisuals->SetActive(unlocked);
    _goLockedVisuals->SetActive(!unlocked);
    // The null check lets a repeated refresh fetch the logic and subscribe just once. A second
    // subscription would show each removed ingredient twice.
    if (unlocked && _productionPointLogic == nullptr) {
        _productionPointLogic = &_points->GetProductionPointLogic(Id());
        _subscriptions->ListenGameEvent(_productionPointLogic->OnIngredientRemoved(), this,
                                        &ProductionPointView::HandleIngredientRemoved);
    }
}

// Runs on a refresh and whenever some manager is unlocked, so it looks through the definitions for
// one that belongs to this point. The first unlocked match is created, and the filled handle then
// keeps further matches and later calls from adding another.
void ProductionPointView::CreateManagerView() {
    if (_productionPointLogic == nullptr) {
        return;
    }
    for (const auto& [managerId, def] : _context->MainDefs().Managers.Managers) {
        if (!_managerView && Manages(def, Id()) && _managers->CheckIfManagerIsUnlocked(managerId)) {
            _managerView = &ManagerView::Create(def, *_pivotManagerPoint, _managerWaypoints);
        }
    }
}

void ProductionPointView::CreateWorkers() {
    // With 2 workers and 4 fisher views, the first two are shown and the others hidden; a locked
    // point counts 0 and hides them all. Fishers already set up are not set up again when the
    // count grows, which would start their fishing anew.
    const int count = _productionPointLogic != nullptr ? _productionPointLogic->GetWorkersCount() : 0;
    for (int index = 0; const auto& fisher : _fisherViews) {
        const bool shown = index++ < count;
        fisher->GetObject().SetActive(shown);
        if (shown && !fisher->Inited()) {
            fisher->Init();
        }
    }
}

void ProductionPointView::UninitWorkers() {
    for (const auto& fisher : _fisherViews) {
        if (fisher) {
            fisher->Uninit();
        }
    }
}

void ProductionPointView::HandleProductionPointUpgraded(const std::string& productionPointId,
                                                        ProductionPointStat stat) {
    // The event reports upgrades of other points and stats too, and of these only this point's
    // production count bears on its workers.
    if (productionPointId == Id() && stat == ProductionPointStat::ProductionCount) {
        CreateWorkers();
    }
}

void ProductionPointView::HandleIngredientRemoved(const std::string& ingredientResourceId, double value) {
    // The change is shown with its sign, so a removal of 3 is passed on as -3. Without a widget
    // screen nothing is shown.
    if (const auto screen = _screens->ScreenOnSceneWidgets()) {
        screen->ShowResourcesChange({ingredientResourceId, -value},
                                    _pivotTransportPoint->Position() + _ingredientChangeOffset);
    }
}

} // namespace Game::FeaturesView
