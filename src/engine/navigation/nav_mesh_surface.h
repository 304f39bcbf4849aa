#pragma once

#include "engine/navigation/nav_mesh.h"
#include "engine/scene/active_set.h"

namespace Engine {

/// Who a navigation mesh is for: people, or ships and trucks.
BOOST_DEFINE_ENUM_CLASS(NavAgentType, Walker, Vehicle)

/// A box that takes part in the bake of every surface above it in the scene tree, while it is active.
class NavShape : public Component {
public:
    NavBox Box() const;

private:
    Vector3 _center{0};
    Vector3 _size{1, 0, 1};

    NERILO_FIELDS(NavShape, Component, _center, _size)
};

/// Its top face can be walked on.
class NavFloor : public NavShape {
    NERILO_FIELDS(NavFloor, NavShape)
};

/// Takes its footprint out of the floors that it stands on.
class NavObstacle : public NavShape {
    NERILO_FIELDS(NavObstacle, NavShape)
};

/// The navigation mesh of the floors and obstacles at and below its object. It is baked when it is first asked for a
/// path, and again after `Rebake`.
class NavMeshSurface : public ActiveSet<NavMeshSurface> {
public:
    /// Takes up the shapes as they stand now. It costs next to nothing when none has changed.
    void Rebake();
    const NavMesh& Mesh();

    /// The corners of the best path that any active surface of that type offers; none when there is no path.
    static std::vector<Vector3> CalculatePath(Vector3 from, Vector3 to, NavAgentType type);

private:
    NavAgentType _agentType = NavAgentType::Walker;

    std::vector<NavBox> _floors;
    std::vector<NavBox> _obstacles;
    std::unique_ptr<NavMesh> _mesh;

    NERILO_FIELDS(NavMeshSurface, Component, _agentType)
};

} // namespace Engine
