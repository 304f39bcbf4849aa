#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

#include <vector>

namespace Engine {

/// Walks its object to a destination over the walkers' surfaces while it is enabled. Agents pass through each other.
class NavMeshAgent : public Component {
public:
    /// Where there is no path the agent goes in a straight line.
    void SetDestination(Vector3 destination);
    bool HasPath() const { return _nextCorner < _corners.size(); }

    float Speed = 3.5f;
    float Acceleration = 8;
    /// Degrees per second.
    float AngularSpeed = 120;
    float StoppingDistance = 0;
    float BaseOffset = 0;
    bool AutoBraking = true;

private:
    void OnDisabled() override;
    void OnLateFrame() override;
    float RemainingDistance(Vector3 from) const;

    std::vector<Vector3> _corners;
    std::size_t _nextCorner = 0;
    float _currentSpeed = 0;

    NERILO_FIELDS(NavMeshAgent, Component, Speed, Acceleration, AngularSpeed, StoppingDistance, BaseOffset, AutoBraking)
};

} // namespace Engine
