/*
 * Turns each state of a cook's logic into an animation and, where needed, a walk between counter
 * and fridge. The logic raises a state change, the view walks, and the arrival callback reports
 * back to the logic. Init has to come first and SetRestaurantConfiguration next, because the state
 * handler reads the cook's place from the layout.
 */
#include "view/restaurant/cook_view.h"

#include "core/events/subscribe_aggregator.h"
#include "core/injection/dependency_scope.h"
#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/scene/component_registry.h"
#include "logic/restaurant/restaurant_logic_manager.h"
#include "logic/stations/simulation.h"
#include "view/restaurant/restaurant_view.h"

namespace Game::FeaturesView {

using FeaturesData::CookState;
using FeaturesLogic::CookLogic;

namespace {

/// A waiting cook this near to the fridge stays put.
const float FridgeReach = std::sqrt(0.5f);
constexpr int CookTypeCount = 2;

} // namespace

NERILO_REGISTER_COMPONENT(CookView)

void CookView::Init(int cookId) {
    InitActor();
    Core::DependencyScope::Game().Inject(_restaurant);
    _cookId = cookId;
    _cookLogic = &_restaurant->Cooks().GetCookLogic(cookId);
    _navMeshMover.emplace(GetTransform());
    _subscriptions->ListenGameEvent(_cookLogic->OnStateChanged, this, &CookView::HandleStateChanged);
}

void CookView::Uninit() {
    LevelActor::Uninit();
    // Empty if Init never ran.
    if (_navMeshMover) {
        _navMeshMover->Uninit();
    }
}

void CookView::SetRestaurantConfiguration(const RestaurantConfigurationView& layout) {
    // The id is an index: cook 0 takes the first place, and at() throws if the layout has too few.
    _cookPlaceView = layout.CookPlaces().at(_cookId);
    PlaceAt(*_cookPlaceView->CookPoint);
    HandleStateChanged(_cookLogic->State());
}

void CookView::HandleStateChanged(CookState newState) {
    const Engine::Transform& counter = *_cookPlaceView->CookPoint;
    const Engine::Transform& fridge = *_cookPlaceView->FridgePoint;
    _animator->SetBool("Cook", newState == CookState::Cooking);
    switch (newState) {
    case CookState::WaitForOrder:
    case CookState::DeliverOrder:
        WalkTo(counter);
        break;
    case CookState::GoToIngredients:
        WalkTo(fridge, &CookLogic::ProcessFridgeReached);
        break;
    case CookState::WaitForIngredients:
        // No arrival is reported from this state, unlike GoToIngredients. A cook put back at the
        // counter by a new layout walks over again, while one only 0.5 away stays.
        if (DistanceTo(fridge) > FridgeReach) {
            WalkTo(fridge);
        }
        break;
    case CookState::GoToCooking:
        WalkTo(counter, &CookLogic::StartCooking);
        break;
    case CookState::Cooking:
        _animator->SetInteger("CookType", Engine::Random::Drawing().Range(0, CookTypeCount));
        _animator->SetBool("Walk", false);
        // Put there outright, without a walk, wherever the cook stood.
        PlaceAt(counter);
        break;
    default:
        FeaturesLogic::ThrowOutOfRange("newState");
    }
}

void CookView::WalkTo(const Engine::Transform& point, void (CookLogic::*onArrival)()) {
    // One who is there already would only twitch.
    _animator->SetBool("Walk", DistanceTo(point) > NavMeshMover::FinalAdjustPointReachDistance);
    // Requested even when the cook is there already, because the report to the logic hangs on this
    // callback.
    _navMeshMover->MoveToPoint(point, _restaurant->Upgrades().GetCookMoveSpeed(), [this, onArrival] {
        _animator->SetBool("Walk", false);
        if (onArrival != nullptr) {
            (_cookLogic->*onArrival)();
        }
    });
}

float CookView::DistanceTo(const Engine::Transform& point) const {
    return glm::distance(GetTransform().Position(), point.Position());
}

} // namespace Game::FeaturesView
