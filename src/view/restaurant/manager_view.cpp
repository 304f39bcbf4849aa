/*
 * Runs a manager's endless round as a coroutine: stay, step to the next point, walk there, stay
 * again. Create makes the figure from its template and calls Init, which sets the points before it
 * registers the routine. The routine shares the list and the index with UpdateWaypoints, which may
 * replace the list while the routine is suspended.
 */
#include "view/restaurant/manager_view.h"

#include "core/coroutines/process_aggregator.h"
#include "core/injection/dependency_scope.h"
#include "core/resources/resource_manager.h"
#include "definitions/managers_defs.h"
#include "engine/animation/animator.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/template.h"
#include "logic/stations/simulation.h"

namespace Game::FeaturesView {

using namespace Engine;

namespace {

struct Stay {
    std::string_view Trigger;
    double Seconds;
};

// The point's type fixes both the animation and its time: SpecialAction sets off "Action" and
// stays 10 seconds.
Stay StayAt(ManagerPointType pointType) {
    switch (pointType) {
    case ManagerPointType::Waypoint:
        return {"Idle", 20};
    case ManagerPointType::SpecialAction:
        return {"Action", 10};
    case ManagerPointType::IdleActive:
        return {"IdleActive", 15};
    }
    FeaturesLogic::ThrowOutOfRange("pointType");
}

} // namespace

NERILO_REGISTER_COMPONENT(ManagerPointView)
NERILO_REGISTER_COMPONENT(ManagerView)

ManagerView& ManagerView::Create(const Definitions::ManagerDef& def, Object& pivot, ManagerPoints waypoints) {
    const auto& resources = Core::DependencyScope::Game().Resolve<Core::ResourceManager>();
    auto& view =
        Instantiate(*resources.LoadResourcePreloaded<Template>(def.Prefab), &pivot).GetComponent<ManagerView>();
    view.Init(std::move(waypoints));
    return view;
}

void ManagerView::Init(ManagerPoints waypoints) {
    InitActor();
    _navMeshMover.emplace(GetTransform());
    UpdateWaypoints(std::move(waypoints));
    _processes->RegisterCoroutine(CustomUpdate());
}

void ManagerView::Uninit() {
    LevelActor::Uninit();
    if (_navMeshMover) {
        _navMeshMover->Uninit();
    }
}

void ManagerView::UpdateWaypoints(ManagerPoints waypoints) {
    // Checked before anything is stored, so the old list survives a throw. An empty one would make
    // the modulo below divide by zero.
    if (waypoints.empty()) {
        throw ArgumentException("A manager needs at least one waypoint");
    }
    _waypoints = std::move(waypoints);
    // Index 4 in a new list of 3 points becomes 1.
    _currentWaypointIndex %= _waypoints.size();
}

void ManagerView::SetNextWaypoint() {
    _currentWaypointIndex = (_currentWaypointIndex + 1) % _waypoints.size();
}

Routine ManagerView::CustomUpdate() {
    while (true) {
        // The first stay takes place where the figure was created, and the first walk goes to the
        // second point, if there is one.
        const Stay stay = StayAt(_waypoints.at(_currentWaypointIndex)->PointType());
        _animator->SetTrigger(stay.Trigger);
        co_yield Core::CoroutineSystemWaitForSeconds(stay.Seconds);

        SetNextWaypoint();
        _navMeshMover->MoveToPoint(_waypoints.at(_currentWaypointIndex)->GetTransform(), _managerSpeed);
        _animator->SetTrigger("Walk");
        while (_navMeshMover->IsMoving()) {
            co_yield NextFrame;
        }
    }
}

} // namespace Game::FeaturesView
