/*
 * Keeps the restaurant scene in step with the simulation: it picks the layout that fits the
 * unlocked cooks and keeps figures for the cooks, visitors, carriers and managers. Init chooses
 * the layout first, then builds figures for whatever already exists, and subscribes last, after
 * which game events drive the same create methods. A new cook, visitor or carrier is stored by id,
 * initialised, given the current layout and then announced by an event. When the cooks outgrow the
 * layout, SwitchTo hands the new one to the cooks and visitors already present.
 */
#include "view/restaurant/restaurant_view_controller.h"

#include "core/events/subscribe_aggregator.h"
#include "core/injection/dependency_scope.h"
#include "core/resources/resource_manager.h"
#include "definitions/constants_defs.h"
#include "engine/scene/template.h"
#include "logic/managers/managers_logic_manager.h"
#include "logic/restaurant/restaurant_logic_manager.h"
#include "logic/stations/simulation.h"
#include "services/context/main_game_part_context.h"
#include "tutorial/hard_tutorial_aggregator.h"
#include "ui/dialogs/restaurant/dialog_restaurant.h"
#include "ui/dialogs/warehouse/dialog_warehouse_and_transport.h"
#include "view/restaurant/restaurant_view.h"
#include "view/world/lobby_dialogs_controller.h"
#include "view/world/main_level_scene_installer.h"
#include "view/world/world_space_interactive.h"

namespace Game::FeaturesView {

using namespace Definitions;

void RestaurantViewController::Init() {
    const auto& scope = Core::DependencyScope::Game();
    scope.Inject(_resources, _subscriptions, _restaurant, _lobbyDialogs, _context, _managers, _tutorialTargets);
    _restaurantView = &scope.Resolve<MainLevelSceneInstaller>().RestaurantView();

    // The create methods dereference the current layout, so it has to be chosen before any of them
    // runs. No figures exist yet, so the loops in SwitchTo have nothing to visit here.
    ApplyCurrentConfiguration();
    for (int cookId = 0; cookId < _restaurant->Cooks().UnlockedCooksCount(); ++cookId) {
        CreateCook(cookId);
    }
    for (const int visitorId : _restaurant->Visitors().GetVisitorIds()) {
        CreateVisitor(visitorId, false);
    }
    for (int carrierId = 0; carrierId < _restaurant->Carriers().UnlockedCarriersCount(); ++carrierId) {
        CreateCarrier(carrierId);
    }
    CreateManagers();
    // Comes after the loops above, so that a figure is made either by them or by an event, not by
    // both.
    Subscribe();
}

void RestaurantViewController::Subscribe() {
    using Self = RestaurantViewController;
    auto& visitors = _restaurant->Visitors();
    _subscriptions->ListenGameEvent(_restaurant->Upgrades().OnCookUnlocked, this, &Self::HandleNewCookAppeared);
    _subscriptions->ListenGameEvent(_restaurant->Carriers().OnCarrierUnlocked, this, &Self::CreateCarrier);
    // The lambda supplies `isSpawn` as true, which sets a visitor arriving during play apart from
    // those that Init restores with false.
    _subscriptions->ListenGameEvent(visitors.OnVisitorCreated, [this](int id) { CreateVisitor(id, true); });
    _subscriptions->ListenGameEvent(visitors.OnVisitorDisposed, this, &Self::DestroyVisitor);
    _subscriptions->ListenGameEvent(_managers->OnManagerUnlocked, this, &Self::CreateManagers);
}

void RestaurantViewController::Uninit() {
    // The tap callbacks on the layouts capture this controller, so they are ended before the
    // figures are taken down.
    _installed.End();
    _tutorialTargets->Unbind(this);
    _subscriptions->ClearSubscriptions();
    UninitAll(_cookViews);
    UninitAll(_visitorViews);
    UninitAll(_carrierViews);
    for (const auto& manager : {_chefManagerView, _coChefManagerView}) {
        if (manager) {
            manager->Uninit();
        }
    }
}

// The three camera pivots are looked up in the current layout on each call. A pointer kept across
// a layout switch would still belong to the old layout, and before Init there is no layout to ask.
Engine::Transform* RestaurantViewController::PivotCameraTargetCooks() const {
    return _currentConfigurationView->PivotCameraTargetCooks();
}

Engine::Transform* RestaurantViewController::PivotCameraTargetFridges() const {
    return _currentConfigurationView->PivotCameraTargetFridges();
}

Engine::Transform* RestaurantViewController::PivotCameraTargetCarriers() const {
    return _currentConfigurationView->PivotCameraTargetCarriers();
}

// Takes the first match in list order, so the configurations must be listed from small to large.
// With layouts for 2, 4 and 6 cooks, three cooks get the one for 4, and seven cooks match nothing
// and end in the exception.
RestaurantConfigurationView& RestaurantViewController::GetConfiguration(int cooksCount) const {
    for (const auto& container : _restaurantView->Configurations()) {
        if (container.CooksCount >= cooksCount) {
            return *container.ConfigurationView;
        }
    }
    throw Engine::NotImplementedException("Assign configuration for cooks count {}", cooksCount);
}

void RestaurantViewController::ApplyCurrentConfiguration() {
    RestaurantConfigurationView& layout = GetConfiguration(_restaurant->Cooks().UnlockedCooksCount());
    // An unlocked cook often still fits the present layout. Skipping the switch then avoids a new
    // navigation bake and keeps the visitors from jumping.
    if (_currentConfigurationView != &layout) {
        SwitchTo(layout);
    }
    if (_chefManagerView) {
        _chefManagerView->UpdateWaypoints(layout.ChefWaypoints());
    }
    if (_coChefManagerView) {
        _coChefManagerView->UpdateWaypoints(layout.CoChefWaypoints());
    }
}

void RestaurantViewController::SwitchTo(RestaurantConfigurationView& layout) {
    _currentConfigurationView = &layout;
    _restaurantView->ShowConfiguration(layout);
    // Baked after the new layout is shown and before the visitors below restart their walks, since
    // those walks need paths through the new layout.
    _restaurantView->BakeNavMesh();
    // The carriers' paths are the same in every layout.
    for (const auto& [id, cook] : _cookViews) {
        cook->SetRestaurantConfiguration(layout);
    }
    for (const auto& [id, visitor] : _visitorViews) {
        // Not a spawn, so nobody is sent back to the street. The immediate flag places visitors by
        // their state instead of letting them walk over from spots in the old layout.
        visitor->SetRestaurantConfiguration(layout, false, true);
    }
    ConnectTapTargets(layout);
}

// Runs on each switch because the kitchen and the fridges belong to the layout, so a newly shown
// one has to be given its own callbacks and tutorial targets.
void RestaurantViewController::ConnectTapTargets(const RestaurantConfigurationView& layout) {
    const auto opens = [this](Ui::DialogRestaurantState tab) -> std::function<void()> {
        return _installed.Guard([this, tab] { _lobbyDialogs->ProcessClickRestaurantMap(tab); });
    };
    WorldSpaceInteractive& kitchen = layout.InteractiveKitchen();
    kitchen.Init(opens(Ui::DialogRestaurantState::Cooks));
    _tutorialTargets->Bind(this, kitchen, HardTutorialElements::InteractiveRestaurant, true);
    _tutorialTargets->Bind(this, kitchen.GetTransform(), HardTutorialElements::TransformRestaurant, true);
    for (const auto& fridge : layout.InteractiveFridges()) {
        fridge->Init(opens(Ui::DialogRestaurantState::Fridges));
    }
}

// The layout goes first: the new cook is not yet in `_cookViews`, so SwitchTo passes it by, and
// CreateCook then gives it the right layout once.
void RestaurantViewController::HandleNewCookAppeared(int cookId) {
    ApplyCurrentConfiguration();
    CreateCook(cookId);
}

// Stores the view under its id before the caller initialises it. The prefab's object must carry
// the `View` component. The template can be defined here because its callers are all in this
// source.
template <typename View>
View& RestaurantViewController::AddView(Views<View>& views, int id, const std::string& prefab) {
    Engine::Object& figure = Engine::Instantiate(*_resources->LoadResourcePreloaded<Engine::Template>(prefab));
    return *(views[id] = &figure.GetComponent<View>());
}

void RestaurantViewController::CreateCook(int cookId) {
    // The cook's id also picks the prefab, so the definitions need an entry for each cook that can
    // be unlocked.
    CookView& view = AddView(_cookViews, cookId, _context->MainDefs().Cooks.CooksPrefabs.at(cookId));
    view.Init(cookId);
    view.SetRestaurantConfiguration(*_currentConfigurationView);
    OnCookViewCreated.Invoke(cookId);
    if (cookId == 0) {
        _tutorialTargets->Bind(this, view.GetTransform(), HardTutorialElements::TransformFirstCook, false);
    }
}

void RestaurantViewController::CreateVisitor(int visitorId, bool isSpawn) {
    const int prefabIndex = _restaurant->Visitors().GetVisitorData(visitorId).VisitorPrefabIndex;
    VisitorView& view =
        AddView(_visitorViews, visitorId, _context->MainDefs().Visitors.VisitorsPrefabs.at(prefabIndex));
    view.Init(visitorId);
    // The two flags are opposites: a new visitor starts at the spawn point and walks (true,
    // false), while a restored one skips the spawn point and jumps to its place (false, true).
    view.SetRestaurantConfiguration(*_currentConfigurationView, isSpawn, !isSpawn);
    OnVisitorViewCreated.Invoke(visitorId);
}

void RestaurantViewController::CreateCarrier(int carrierId) {
    CarrierView& view = AddView(_carrierViews, carrierId, _context->MainDefs().Carriers.CarriersPrefabs.at(carrierId));
    view.Init(carrierId, [this] {
        _lobbyDialogs->ProcessClickWarehouseAndTransportMap(Ui::DialogWarehouseAndTransportState::Carriers);
    });
    view.SetRestaurantConfiguration(*_currentConfigurationView, true);
    OnCarrierViewCreated.Invoke(carrierId);
}

void RestaurantViewController::DestroyVisitor(int visitorId) {
    VisitorView& view = *_visitorViews.at(visitorId);
    // Its ids may be given to others before the object has gone.
    view.Uninit();
    Engine::Destroy(view.GetObject());
    _visitorViews.erase(visitorId);
    // Sent after the erase, so listeners no longer find the id in VisitorViews and must not expect
    // the figure.
    OnVisitorViewDisposed.Invoke(visitorId);
}

// Runs at Init and again at each manager unlock, and can be repeated freely: a figure is made only
// if its slot is empty and the manager is unlocked. There is one slot for each of the two kinds,
// so a second unlocked chef manager would get no figure.
void RestaurantViewController::CreateManagers() {
    const RestaurantConfigurationView& layout = *_currentConfigurationView;
    for (const auto& [id, def] : _context->MainDefs().Managers.Managers) {
        const auto show = [&](Engine::Handle<ManagerView>& view, Engine::Object& pivot, const ManagerPoints& points) {
            if (!view && _managers->CheckIfManagerIsUnlocked(id)) {
                view = &ManagerView::Create(def, pivot, points);
            }
        };
        const IManagerBonusDef* bonus = def.Bonus.get();
        if (dynamic_cast<const ChefManagerBonusDef*>(bonus) != nullptr) {
            show(_chefManagerView, _restaurantView->PivotManagerChef(), layout.ChefWaypoints());
        } else if (dynamic_cast<const CoChefManagerBonusDef*>(bonus) != nullptr) {
            show(_coChefManagerView, _restaurantView->PivotManagerCoChef(), layout.CoChefWaypoints());
        } else if (dynamic_cast<const ProductionPointManagerBonusDef*>(bonus) == nullptr) {
            // Production point managers pass without a figure here. Any other bonus type throws,
            // even for a locked manager, and so does a null bonus, because `dynamic_cast` of null
            // yields null. A new bonus type therefore needs a branch above.
            FeaturesLogic::ThrowOutOfRange("Bonus");
        }
    }
}

} // namespace Game::FeaturesView
