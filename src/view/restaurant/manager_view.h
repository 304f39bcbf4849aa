#pragma once

#include "view/movers/level_actor.h"
#include "view/movers/nav_mesh_mover.h"

namespace Definitions {
struct ManagerDef;
}
namespace Engine {
class Animator;
}

namespace Game::FeaturesView {

BOOST_DEFINE_ENUM_CLASS(ManagerPointType, Waypoint, SpecialAction, IdleActive)

/// A stop on a manager's round. Its type says what the manager does there, and for how long.
class ManagerPointView : public Engine::Component {
public:
    ManagerPointType PointType() const { return _managerPointType; }

private:
    ManagerPointType _managerPointType = ManagerPointType::Waypoint;

    NERILO_FIELDS(ManagerPointView, Engine::Component, _managerPointType)
};

using ManagerPoints = std::vector<Engine::Handle<ManagerPointView>>;

/// A hired manager, who strolls round the workplace. No rule depends on it.
class ManagerView : public LevelActor {
public:
    /// The manager's figure, under `pivot` and on its round.
    static ManagerView& Create(const Definitions::ManagerDef& def, Engine::Object& pivot, ManagerPoints waypoints);

    void Init(ManagerPoints waypoints);
    void Uninit() override;
    /// The round goes on from the same place in the list.
    void UpdateWaypoints(ManagerPoints waypoints);
    void SetNextWaypoint();

private:
    Engine::Routine CustomUpdate();

    Engine::Handle<Engine::Animator> _animator;
    float _managerSpeed = 1;

    std::optional<NavMeshMover> _navMeshMover;
    ManagerPoints _waypoints;
    std::size_t _currentWaypointIndex = 0;

    NERILO_FIELDS(ManagerView, LevelActor, _animator, _managerSpeed)
};

} // namespace Game::FeaturesView
