/*
 * Moves an object along the corners of a path, a stretch each frame. SetDestination fills
 * _corners, and OnLateFrame advances _nextCorner through them while it adjusts speed and heading.
 * The path counts as finished once _nextCorner reaches the end of the list.
 */
#include "engine/navigation/nav_mesh_agent.h"

#include "engine/base/time.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/scene/component_registry.h"

namespace Engine {

NERILO_REGISTER_COMPONENT(NavMeshAgent)

void NavMeshAgent::SetDestination(Vector3 destination) {
    _corners = NavMeshSurface::CalculatePath(GetTransform().Position(), destination, NavAgentType::Walker);
    if (_corners.empty()) {
        _corners = {destination};
    }
    _nextCorner = 0;
}

void NavMeshAgent::OnDisabled() {
    _corners.clear();
    _currentSpeed = 0;
}

void NavMeshAgent::OnLateFrame() {
    Transform& transform = GetTransform();
    const Vector3 start = transform.Position() - Axis::Up * BaseOffset;
    // Measured along the corners, not straight to the goal.
    const float remaining = RemainingDistance(start) - StoppingDistance;
    if (remaining <= 0) {
        _currentSpeed = 0;
        // Skips the corners that are left, so that HasPath turns false.
        _nextCorner = _corners.size();
        return;
    }
    _currentSpeed = std::min(Speed, _currentSpeed + Acceleration * Time::DeltaTime());
    if (AutoBraking) {
        // The highest speed from which the agent can still stop in time: with an acceleration of 8
        // and 1 unit to go, 4 units per second.
        _currentSpeed = std::min(_currentSpeed, std::sqrt(2 * Acceleration * remaining));
    }

    Vector3 position = start;
    // One stride can pass several corners: with 0.5 to go and a corner 0.2 away, the other 0.3
    // leads towards the next.
    for (float stride = std::min(remaining, _currentSpeed * Time::DeltaTime()); stride > 0 && HasPath();) {
        const Vector3 corner = _corners[_nextCorner];
        const float distance = glm::distance(position, corner);
        position = MoveTowards(position, corner, stride);
        _nextCorner += distance <= stride ? 1 : 0;
        stride -= distance;
    }
    transform.SetPosition(position + Axis::Up * BaseOffset);

    // Height is left out so that the agent stays upright on slopes. Without sideways movement it
    // keeps its rotation.
    if (const Vector3 heading = Normalized((position - start) * Vector3(1, 0, 1)); heading != Vector3(0)) {
        transform.SetRotation(
            RotateTowards(transform.Rotation(), LookRotation(heading), AngularSpeed * Time::DeltaTime()));
    }
}

float NavMeshAgent::RemainingDistance(Vector3 from) const {
    float distance = 0;
    for (std::size_t index = _nextCorner; index < _corners.size(); ++index) {
        distance += glm::distance(std::exchange(from, _corners[index]), _corners[index]);
    }
    return distance;
}

} // namespace Engine
