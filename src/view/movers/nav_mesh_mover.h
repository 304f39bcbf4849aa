#pragma once

#include "core/coroutines/coroutine_processor.h"
#include "core/injection/owned.h"
#include "engine/base/handle.h"
#include "engine/base/math.h"
#include "engine/base/routine.h"

namespace Core {
class ProcessAggregator;
}
namespace Engine {
class NavMeshAgent;
class Transform;
} // namespace Engine

namespace Game::FeaturesView {

/// How an actor's navigation agent moves; as it stands, like a person. Its size is that of the walkers' surfaces.
struct NavMeshAgentConfig {
    float BaseOffset = 0;
    float AngularSpeed = 500;
    float Acceleration = 50;
    float StoppingDistance = 0;
    bool AutoBreaking = true;
};

/// Walks an actor from waypoint to waypoint, then slides and turns it into its final pose and calls back.
/// A new walk cancels the one before, whose callback is never called.
class NavMeshMover {
public:
    static constexpr float ReachPointDistance = 0.8f;
    static constexpr float FinalPointReachDistance = 0.3f;
    static constexpr float FinalAdjustPointReachDistance = 0.15f;
    /// Degrees per second.
    static constexpr float AngularSpeed = 360;

    explicit NavMeshMover(Engine::Transform& target, const NavMeshAgentConfig& config = {});

    void MoveToPoint(const Engine::Transform& destination, float speed, std::function<void()> onComplete = {});
    /// The path has at least one point.
    void MoveByPath(std::vector<Engine::Vector3> path, const Engine::Quaternion& destinationRotation, float speed,
                    std::function<void()> onComplete = {});
    /// Puts the actor at the end of the running walk, if any, which then completes as usual.
    void ForceFinishMovement();
    void Uninit() { StopMovement(); }

    bool IsMoving() const { return _currentMovementProcessor != nullptr; }
    /// Whether the last walk completed.
    bool Finished() const { return _finished; }

private:
    void ApplyConfig(const NavMeshAgentConfig& config);
    void StopMovement();
    Engine::Routine Walk(float speed);
    /// One frame of either phase; true when the phase is over.
    bool FollowWaypoints(Engine::Vector3 previousPosition);
    bool Settle(float speed);
    void HeadFor(std::size_t pointIndex);
    void TurnTowards(const Engine::Quaternion& rotation);
    bool IsWithin(float distance, Engine::Vector3 point) const;

    Core::Owned<Core::ProcessAggregator> _processAggregator;
    Engine::Handle<Engine::Transform> _target;
    Engine::Handle<Engine::NavMeshAgent> _navMeshAgent;
    Core::CoroutineHandle _currentMovementProcessor;
    std::vector<Engine::Vector3> _currentPath;
    std::size_t _targetPointIndex = 0;
    Engine::Quaternion _destinationRotation = Engine::NoRotation;
    std::function<void()> _onComplete;
    bool _finished = false;
};

} // namespace Game::FeaturesView
