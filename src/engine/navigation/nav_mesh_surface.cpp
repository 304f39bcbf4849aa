/*
 * Gathers the floor and obstacle boxes beneath a surface and answers path queries across all
 * active surfaces. Baking is put off until Mesh is first needed; Rebake only drops a mesh whose
 * boxes have changed, and the next query bakes anew.
 */
#include "engine/navigation/nav_mesh_surface.h"

#include "engine/scene/component_registry.h"

namespace Engine {
namespace {

constexpr NavMeshBuildSettings WalkerSettings{.AgentRadius = 0.2f, .AgentHeight = 1.2f, .CellSize = 0.1f};
constexpr NavMeshBuildSettings VehicleSettings{.AgentRadius = 0.5f, .AgentHeight = 2, .CellSize = 0.5f};

template <typename Shape>
std::vector<NavBox> CollectBoxes(const Object& top) {
    std::vector<NavBox> boxes;
    for (const Shape* shape : top.FindComponentsInChildren<Shape>()) {
        if (shape->IsEnabled()) {
            boxes.push_back(shape->Box());
        }
    }
    return boxes;
}

} // namespace

NERILO_REGISTER_COMPONENT(NavFloor)
NERILO_REGISTER_COMPONENT(NavObstacle)
NERILO_REGISTER_COMPONENT(NavMeshSurface)

NavBox NavShape::Box() const {
    // Centre and size are in the object's own space, so the box follows its position, rotation and
    // scale.
    return GetTransform().LocalToWorld() * ComposeMatrix(_center, NoRotation, _size);
}

void NavMeshSurface::Rebake() {
    auto floors = CollectBoxes<NavFloor>(GetObject());
    auto obstacles = CollectBoxes<NavObstacle>(GetObject());
    // An exact comparison, so calling this without a change costs no new bake.
    if (floors != _floors || obstacles != _obstacles) {
        _floors = std::move(floors);
        _obstacles = std::move(obstacles);
        _mesh.reset();
    }
}

const NavMesh& NavMeshSurface::Mesh() {
    if (!_mesh) {
        // Collects the boxes as they are now, since they may have changed or not been read yet.
        Rebake();
        const auto& settings = _agentType == NavAgentType::Walker ? WalkerSettings : VehicleSettings;
        _mesh = std::make_unique<NavMesh>(settings, _floors, _obstacles);
    }
    return *_mesh;
}

std::vector<Vector3> NavMeshSurface::CalculatePath(Vector3 from, Vector3 to, NavAgentType type) {
    std::optional<NavMesh::Path> best;
    for (NavMeshSurface* surface : AllActive()) {
        auto path = surface->_agentType == type ? surface->Mesh().FindPath(from, to) : std::nullopt;
        // The path whose ends lie closest to the two points wins, however long it is; on a tie the
        // earlier surface keeps it.
        if (path && (!best || path->Shortfall < best->Shortfall)) {
            best = std::move(path);
        }
    }
    // An empty list means no path, which NavMeshAgent answers with a straight line.
    return best ? std::move(best->Corners) : std::vector<Vector3>();
}

} // namespace Engine
