#pragma once

#include "engine/base/handle.h"
#include "engine/base/math.h"
#include "engine/navigation/nav_mesh_surface.h"

namespace Game::FeaturesView {

/// The surfaces on which paths are looked for.
namespace NavMeshQueryFilters {
inline constexpr Engine::NavAgentType CarrierNavMeshFilter = Engine::NavAgentType::Walker;
inline constexpr Engine::NavAgentType TransportNavMeshFilter = Engine::NavAgentType::Vehicle;
} // namespace NavMeshQueryFilters

/// Puts an actor whose logic owns its progress on a smooth curve through a path's corners. It keeps no time itself.
class ManagedNavMeshMover {
public:
    /// With `useLerp` the actor turns by blending, as a vehicle does; otherwise at an even rate.
    ManagedNavMeshMover(Engine::Transform& target, Engine::NavAgentType filter, bool useLerp)
        : _targetTransform(&target), _navMeshQueryFilter(filter), _useLerp(useLerp) {}

    /// Extra points on each segment keep the curve closer to it. A leg that has no path is a straight line.
    void SetNewPath(const std::vector<Engine::Vector3>& pathPoints, int additionalPointsCount);
    void SetNewPath(Engine::Vector3 source, Engine::Vector3 target, int additionalPointsCount);

    /// One frame of easing towards that share of the path. The faster the actor, the faster it turns.
    void SetPosition01(float position01, float speed);
    void SetPosition01Immediate(float position01);

    float PathLenght() const { return _pathLength; }
    const std::vector<Engine::Vector3>& CurrentPath() const { return _currentPath; }

private:
    /// A place on the segment that ends at the corner `Index`.
    struct PathCorner {
        int Index = 0;
        float Share = 1;
    };

    void SetNewPathInner(const std::vector<Engine::Vector3>& points, int additionalPointsCount);
    PathCorner GetPathCorner(float distance) const;
    Engine::Vector3 GetCatmullRomPosition(float distance) const;
    Engine::Quaternion GetCatmullRomRotation(float distance) const;

    Engine::Handle<Engine::Transform> _targetTransform;
    Engine::NavAgentType _navMeshQueryFilter;
    bool _useLerp;
    std::vector<Engine::Vector3> _currentPath;
    std::vector<float> _pathSegmentLengths;
    float _pathLength = 0;
};

} // namespace Game::FeaturesView
