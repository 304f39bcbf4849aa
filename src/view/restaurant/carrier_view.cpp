/*
 * Moves a carrier's figure along the routes of the current layout, at the progress its logic
 * reports. Init ties the view to the logic and starts the per-frame update;
 * SetRestaurantConfiguration then supplies the routes and replays the present state. A layout has
 * to be set before the first state change arrives, because HandleStateChanged dereferences it.
 */
#include "view/restaurant/carrier_view.h"

#include "core/events/subscribe_aggregator.h"
#include "core/injection/dependency_scope.h"
#include "core/resources/resource_manager.h"
#include "engine/animation/animator.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/template.h"
#include "logic/restaurant/restaurant_logic_manager.h"
#include "logic/stations/simulation.h"
#include "ui/on_scene/screen_on_scene_widgets.h"
#include "view/restaurant/restaurant_view.h"
#include "view/world/game_screens_controller.h"
#include "view/world/world_space_interactive.h"

namespace Game::FeaturesView {

using FeaturesData::CarrierState;

namespace {

// A carrier speed of 2 sets the animator's MoveSpeed to 2.4.
constexpr float MoveSpeedToAnimationMoveSpeedMultiplier = 1.2f;
constexpr Engine::Vector3 UnloadLabelOffset{0, 1.2f, 0};
constexpr int ExtraPathPoints = 1;

// What the view needs to know of a state. ToKitchen also means that the box is in hand, so waiting
// to unload still counts as part of that leg.
struct Leg {
    bool Walking;
    bool ToKitchen;
};

Leg LegOf(CarrierState state) {
    switch (state) {
    case CarrierState::GoToWarehouse:
        return {.Walking = true, .ToKitchen = false};
    case CarrierState::WaitForIngredientsLoad:
        return {.Walking = false, .ToKitchen = false};
    case CarrierState::GoToKitchen:
        return {.Walking = true, .ToKitchen = true};
    case CarrierState::WaitForIngredientsUnload:
        return {.Walking = false, .ToKitchen = true};
    }
    FeaturesLogic::ThrowOutOfRange("newState");
}

} // namespace

NERILO_REGISTER_COMPONENT(CarrierView)

void CarrierView::Init(int carrierId, std::function<void()> onClick) {
    InitActor();
    const auto& scope = Core::DependencyScope::Game();
    scope.Inject(_resources, _screens);
    _carrierLogic = &scope.Resolve<FeaturesLogic::RestaurantLogicManager>().Carriers().GetCarrierLogic(carrierId);
    // Built before the subscriptions and the frame callback below, since their handlers
    // dereference it.
    _managedNavMeshMover.emplace(GetTransform(), NavMeshQueryFilters::CarrierNavMeshFilter, false);
    _worldSpaceInteractive->Init(WhileActing(std::move(onClick)));

    _subscriptions->ListenGameEvent(_carrierLogic->OnStateChanged,
                                    [this](CarrierState state) { HandleStateChanged(state, false); });
    _subscriptions->ListenGameEvent(_carrierLogic->OnIngredientResourceUnloaded, this,
                                    &CarrierView::HandleIngredientResourceUnloaded);
    EveryFrame([this] {
        _managedNavMeshMover->SetPosition01(_carrierLogic->GetPathProgress01(), _carrierLogic->GetCarrierMoveSpeed());
    });
}

void CarrierView::SetRestaurantConfiguration(const RestaurantConfigurationView& layout, bool immediate) {
    _restaurantConfigurationView = &layout;
    HandleStateChanged(_carrierLogic->State(), immediate);
}

void CarrierView::HandleStateChanged(CarrierState newState, bool immediate) {
    const Leg leg = LegOf(newState);
    _animator->SetFloat("MoveSpeed", _carrierLogic->GetCarrierMoveSpeed() * MoveSpeedToAnimationMoveSpeedMultiplier);
    _animator->SetBool("Walk", leg.Walking);
    _animator->SetBool("HasBox", leg.ToKitchen);
    // The load is read again as a walk begins, so the box stays in hand while the carrier waits to
    // unload. With immediate set, a waiting state reads it too.
    if (leg.Walking || immediate) {
        UpdateBox();
    }

    const RestaurantConfigurationView& layout = *_restaurantConfigurationView;
    // A waiting carrier keeps the route it came by: waiting for a load uses the one to the
    // warehouse.
    const Route& route = leg.ToKitchen ? layout.CarriersPathToKitchen() : layout.CarriersPathToWarehouse();
    _managedNavMeshMover->SetNewPath(PositionsOf(route), ExtraPathPoints);
    // Puts the figure at its progress at once, instead of leaving that to the next frame's update.
    if (immediate) {
        _managedNavMeshMover->SetPosition01Immediate(_carrierLogic->GetPathProgress01());
    }
}

void CarrierView::UpdateBox() {
    if (_goCurrentBox) {
        Engine::DestroyImmediate(*_goCurrentBox);
    }
    // No load leaves the hands empty; a load with the Id "fish" asks for the template
    // Carrier_Box_fish.
    if (const auto load = _carrierLogic->GetCurrentIngredientResource()) {
        const auto box = _resources->LoadResourcePreloaded<Engine::Template>("Carrier_Box_" + load->Id);
        _goCurrentBox = &Engine::Instantiate(*box, &*_pivotBox);
    }
}

void CarrierView::HandleIngredientResourceUnloaded(const FeaturesLogic::IngredientResourceInfo& unloaded) {
    // Nothing is shown without a widget screen, or for an amount of zero or less.
    if (const auto screen = _screens->ScreenOnSceneWidgets(); screen && unloaded.Value > 0) {
        screen->ShowResourcesChange(unloaded, GetTransform().Position() + UnloadLabelOffset);
    }
}

} // namespace Game::FeaturesView
