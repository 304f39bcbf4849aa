/*
 * Runs one walk at a time as a coroutine of two phases. In the first, the navigation agent carries
 * the actor past the waypoints while the mover turns it along the steps it really makes; in the
 * second, the agent is off and the mover slides and turns the actor itself. `MoveByPath` stops the
 * walk before, stores the path, rotation and callback, and registers `Walk`. The coroutine's
 * handle also tells whether the actor is moving, so it is cleared at both ways out.
 */
#include "view/movers/nav_mesh_mover.h"

#include "core/coroutines/process_aggregator.h"
#include "core/injection/dependency_scope.h"
#include "engine/base/time.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/object.h"

namespace Game::FeaturesView {

using namespace Engine;

namespace {

constexpr float FinalAngleDegrees = 5;
/// A step shorter than this, squared, says nothing of the direction.
constexpr float LeastStepSquared = 1e-5f;

// An agent already on the actor is used again, so a second mover on the same object adds none.
NavMeshAgent& AgentOf(Object& actor) {
    NavMeshAgent* agent = actor.FindComponent<NavMeshAgent>();
    return agent != nullptr ? *agent : actor.AddComponent<NavMeshAgent>();
}

} // namespace

NavMeshMover::NavMeshMover(Transform& target, const NavMeshAgentConfig& config)
    : _target(&target), _navMeshAgent(&AgentOf(target.GetObject())) {
    Core::DependencyScope::Game().Inject(_processAggregator);
    // The agent is enabled only during the first phase of a walk, and `HeadFor` relies on that to
    // know whether it takes a destination.
    _navMeshAgent->SetEnabled(false);
    ApplyConfig(config);
}

void NavMeshMover::ApplyConfig(const NavMeshAgentConfig& config) {
    _navMeshAgent->BaseOffset = config.BaseOffset;
    _navMeshAgent->AngularSpeed = config.AngularSpeed;
    _navMeshAgent->Acceleration = config.Acceleration;
    _navMeshAgent->StoppingDistance = config.StoppingDistance;
    _navMeshAgent->AutoBraking = config.AutoBreaking;
}

void NavMeshMover::MoveToPoint(const Transform& destination, float speed, std::function<void()> onComplete) {
    MoveByPath({destination.Position()}, destination.Rotation(), speed, std::move(onComplete));
}

void NavMeshMover::MoveByPath(std::vector<Vector3> path, const Quaternion& destinationRotation, float speed,
                              std::function<void()> onComplete) {
    if (path.empty()) {
        throw ArgumentException("A walk needs at least one point");
    }
    // Ends the old coroutine first, since it reads the same path, index and rotation as the new
    // one.
    StopMovement();
    _currentPath = std::move(path);
    _targetPointIndex = 0;
    _destinationRotation = destinationRotation;
    _onComplete = std::move(onComplete);
    _currentMovementProcessor = _processAggregator->RegisterCoroutine(Walk(speed));
}

void NavMeshMover::ForceFinishMovement() {
    if (IsMoving()) {
        _target->SetPosition(_currentPath.back());
        // Makes the last point the target, so that the coroutine finds it reached on its next step
        // and the agent does not head back to an earlier waypoint. The callback is left to the
        // coroutine, after the final turn.
        HeadFor(_currentPath.size() - 1);
    }
}

void NavMeshMover::StopMovement() {
    _finished = false;
    _processAggregator->UnregisterCoroutineProcessor(std::exchange(_currentMovementProcessor, nullptr));
    // The agent may already be gone with its object when a walk is stopped.
    if (_navMeshAgent) {
        _navMeshAgent->SetEnabled(false);
    }
}

Routine NavMeshMover::Walk(float speed) {
    _navMeshAgent->SetEnabled(true);
    _navMeshAgent->Speed = speed;
    HeadFor(_targetPointIndex);

    Vector3 previousPosition = _target->Position();
    for (bool arrived = false; !arrived;) {
        // The exchange passes on the position seen a frame ago and stores the present one, so
        // their difference is the step made in between. On the first pass the two are equal and
        // cause no turn.
        arrived = FollowWaypoints(std::exchange(previousPosition, _target->Position()));
        co_yield NextFrame;
    }

    // From here the mover sets the position itself, and an enabled agent would work against it.
    _navMeshAgent->SetEnabled(false);
    for (bool settled = false; !settled;) {
        settled = Settle(speed);
        co_yield NextFrame;
    }

    // Cleared before the callback, so that `IsMoving` is false inside it and a walk started there
    // does not unregister the coroutine that is calling it.
    _currentMovementProcessor = nullptr;
    _finished = true;
    // Moved out, since it may start the next walk.
    if (const auto onComplete = std::exchange(_onComplete, nullptr)) {
        onComplete();
    }
}

bool NavMeshMover::FollowWaypoints(Vector3 previousPosition) {
    const std::size_t last = _currentPath.size() - 1;
    const float reach = _targetPointIndex == last ? FinalPointReachDistance : ReachPointDistance;
    // A waypoint before the last counts as passed from 0.8 away, so the actor rounds corners
    // without stopping. At most one is passed per frame.
    if (_targetPointIndex < last && IsWithin(reach, _currentPath[_targetPointIndex])) {
        HeadFor(_targetPointIndex + 1);
    }
    // Height is left out so that the actor does not tilt on a slope. A step of 0.003 has a square
    // of 0.000009, below the limit, and leaves the rotation alone.
    if (const Vector3 step = (_target->Position() - previousPosition) * Vector3(1, 0, 1);
        glm::dot(step, step) > LeastStepSquared) {
        TurnTowards(LookRotation(step));
    }
    return _targetPointIndex == last && IsWithin(reach, _currentPath.back());
}

bool NavMeshMover::Settle(float speed) {
    TurnTowards(_destinationRotation);
    // At speed 2 and 0.05 seconds a frame the slide is at most 0.1 and stops at the point. The
    // phase ends once the actor is both within 0.15 of it and less than 5 degrees off; the small
    // rest is not corrected.
    _target->SetPosition(MoveTowards(_target->Position(), _currentPath.back(), speed * Time::DeltaTime()));
    return Angle(_target->Rotation(), _destinationRotation) < FinalAngleDegrees &&
           IsWithin(FinalAdjustPointReachDistance, _currentPath.back());
}

void NavMeshMover::HeadFor(std::size_t pointIndex) {
    _targetPointIndex = pointIndex;
    if (_navMeshAgent->IsEnabled()) {
        _navMeshAgent->SetDestination(_currentPath[pointIndex]);
    }
}

void NavMeshMover::TurnTowards(const Quaternion& rotation) {
    _target->SetRotation(RotateTowards(_target->Rotation(), rotation, AngularSpeed * Time::DeltaTime()));
}

bool NavMeshMover::IsWithin(float distance, Vector3 point) const {
    return glm::distance(_target->Position(), point) < distance;
}

} // namespace Game::FeaturesView
