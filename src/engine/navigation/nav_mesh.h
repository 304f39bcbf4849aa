#pragma once

#include "engine/base/math.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace Engine {

/// The sizes that a navigation mesh is baked for.
struct NavMeshBuildSettings {
    float AgentRadius;
    float AgentHeight;
    float CellSize;
};

/// A box in the world: the unit cube about the origin, transformed.
using NavBox = Matrix4;

/// The places where an agent can stand, and the ways between them.
class NavMesh {
public:
    struct Path {
        std::vector<Vector3> Corners;
        /// How far the path's two ends together lie from the points asked for.
        float Shortfall = 0;
    };

    /// The top faces of `floors`, less everything within the agent's radius of an edge or of one of `obstacles`.
    NavMesh(const NavMeshBuildSettings& settings, std::span<const NavBox> floors, std::span<const NavBox> obstacles);
    ~NavMesh();

    /// Between the places nearest to the two points, or as near to the goal as one can get. None when a point lies
    /// far from the mesh.
    std::optional<Path> FindPath(Vector3 from, Vector3 to) const;

private:
    struct Baked;
    std::unique_ptr<Baked> _baked;
};

} // namespace Engine
