/*
 * Bakes boxes into a walkable mesh with Recast and searches it with Detour. The constructor
 * rasterizes the floors' top faces, cuts out the obstacles, shrinks what is left by the agent's
 * radius and turns it into polygons, which become the single tile of a Detour mesh. FindPath snaps
 * both points to that mesh, finds a corridor of polygons and pulls it tight into corners. If no
 * polygon results, _baked stays null and FindPath finds nothing.
 */
#include "engine/navigation/nav_mesh.h"

#include "engine/base/exception.h"

#include <glm/gtc/type_ptr.hpp>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include <array>

namespace Engine {
namespace {

using glm::value_ptr;

constexpr float CellHeight = 0.05f;
// Steps of up to 4 cells, or 0.2 units, can be climbed.
constexpr int ClimbCells = 4;
constexpr int MostPathPolygons = 256;
// Half the size of the search box, so a point may lie up to 2 units off along each axis.
constexpr Vector3 SnapExtents{2, 2, 2};

// Ties Recast's own free function to the pointer, so that its objects are released even when
// Require throws.
template <auto Free, typename T>
auto Own(T* pointer) {
    return std::unique_ptr<T, decltype([](T* owned) { Free(owned); })>(pointer);
}

void Require(bool succeeded) {
    if (!succeeded) {
        throw Exception("A navigation mesh could not be baked");
    }
}

std::array<Vector3, 4> Face(const NavBox& box, float height) {
    const auto corner = [&](float x, float z) { return Vector3(box * Vector4(x, height, z, 1)); };
    return {corner(-0.5f, -0.5f), corner(-0.5f, 0.5f), corner(0.5f, 0.5f), corner(0.5f, -0.5f)};
}

void RasterizeFloors(rcContext& context, rcHeightfield& field, float cellSize, std::span<const NavBox> floors) {
    Vector3 low(std::numeric_limits<float>::max());
    Vector3 high(std::numeric_limits<float>::lowest());
    for (const NavBox& floor : floors) {
        for (const Vector3& corner : Face(floor, 0.5f)) {
            low = glm::min(low, corner);
            high = glm::max(high, corner);
        }
    }
    // Half a cell, so that a level floor does not lie on the border between two.
    low.y -= CellHeight / 2;
    // Keeps the highest floor off the upper border of the field.
    high.y += 1;

    int width = 0;
    int depth = 0;
    rcCalcGridSize(value_ptr(low), value_ptr(high), cellSize, &width, &depth);
    Require(rcCreateHeightfield(&context, field, width, depth, value_ptr(low), value_ptr(high), cellSize, CellHeight));
    for (const NavBox& floor : floors) {
        const auto top = Face(floor, 0.5f);
        // Splits the face into the triangles 0-1-2 and 0-2-3. They are marked walkable as they
        // are, with no test of their slope.
        for (const int third : {2, 3}) {
            Require(rcRasterizeTriangle(&context, value_ptr(top[0]), value_ptr(top[third - 1]), value_ptr(top[third]),
                                        RC_WALKABLE_AREA, field));
        }
    }
}

void BakePolygons(rcPolyMesh& polygons, const NavMeshBuildSettings& settings, std::span<const NavBox> floors,
                  std::span<const NavBox> obstacles) {
    rcContext context(false);
    const auto field = Own<rcFreeHeightField>(rcAllocHeightfield());
    RasterizeFloors(context, *field, settings.CellSize, floors);

    const auto open = Own<rcFreeCompactHeightfield>(rcAllocCompactHeightfield());
    // Cut to whole cells: a height of 1.2 gives 24.
    const auto heightCells = static_cast<int>(settings.AgentHeight / CellHeight);
    Require(rcBuildCompactHeightfield(&context, heightCells, ClimbCells, *field, *open));
    for (const NavBox& obstacle : obstacles) {
        const auto bottom = Face(obstacle, -0.5f);
        // Floors too close beneath the obstacle are blocked too, since the agent would not fit
        // under it. For an agent 1.2 high, an obstacle from 1.5 to 3 closes the heights from 0.3
        // to 3.1.
        rcMarkConvexPolyArea(&context, value_ptr(bottom[0]), 4, bottom[0].y - settings.AgentHeight,
                             Face(obstacle, 0.5f)[0].y + 2 * CellHeight, RC_NULL_AREA, *open);
    }
    // Comes after the obstacles, so that the distance is kept from them as well as from the edges.
    // It is rounded to cells: 0.2 at a cell size of 0.1 gives 2.
    Require(
        rcErodeWalkableArea(&context, static_cast<int>(std::lround(settings.AgentRadius / settings.CellSize)), *open));
    // The regions are grown from this distance field, so it must be built first.
    Require(rcBuildDistanceField(&context, *open));
    // No border; islands of fewer than 8 cells are dropped, and regions smaller than 400 cells are
    // merged into neighbours where possible.
    Require(rcBuildRegions(&context, *open, 0, 8, 400));

    const auto contours = Own<rcFreeContourSet>(rcAllocContourSet());
    // Outlines may stray 1.1 cells from the true edge, and 0 leaves the length of their edges
    // unlimited.
    Require(rcBuildContours(&context, *open, 1.1f, 0, *contours));
    Require(rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, polygons));
}

} // namespace

// Query points into Mesh, so it is declared second and destroyed first.
struct NavMesh::Baked {
    dtNavMesh Mesh;
    dtNavMeshQuery Query;
};

NavMesh::NavMesh(const NavMeshBuildSettings& settings, std::span<const NavBox> floors,
                 std::span<const NavBox> obstacles) {
    const auto polygons = Own<rcFreePolyMesh>(rcAllocPolyMesh());
    if (!floors.empty()) {
        BakePolygons(*polygons, settings, floors, obstacles);
    }
    // Reached without floors, or when obstacles and the agent's radius leave nothing to stand on.
    if (polygons->npolys == 0) {
        return;
    }
    // Detour's default filter accepts only polygons with at least one flag set, so without this no
    // path would be found.
    std::fill_n(polygons->flags, polygons->npolys, 1);

    dtNavMeshCreateParams tile{};
    tile.verts = polygons->verts;
    tile.vertCount = polygons->nverts;
    tile.polys = polygons->polys;
    tile.polyFlags = polygons->flags;
    tile.polyAreas = polygons->areas;
    tile.polyCount = polygons->npolys;
    tile.nvp = polygons->nvp;
    std::ranges::copy(polygons->bmin, tile.bmin);
    std::ranges::copy(polygons->bmax, tile.bmax);
    // Recast rounds a floor up to the top of its cell; this puts it back.
    tile.bmin[1] -= CellHeight / 2;
    tile.walkableHeight = settings.AgentHeight;
    tile.walkableRadius = settings.AgentRadius;
    tile.walkableClimb = ClimbCells * CellHeight;
    tile.cs = settings.CellSize;
    tile.ch = CellHeight;

    unsigned char* data = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&tile, &data, &size));
    _baked = std::make_unique<Baked>();
    // The flag hands the data to the mesh, which frees it.
    Require(dtStatusSucceed(_baked->Mesh.init(data, size, DT_TILE_FREE_DATA)));
    // The search holds at most 1024 nodes; when they run out, Detour settles for a partial path.
    Require(dtStatusSucceed(_baked->Query.init(&_baked->Mesh, 1024)));
}

// Defined here because Baked is incomplete in the header.
NavMesh::~NavMesh() = default;

std::optional<NavMesh::Path> NavMesh::FindPath(Vector3 from, Vector3 to) const {
    if (!_baked) {
        return std::nullopt;
    }
    const dtNavMeshQuery& query = _baked->Query;
    const dtQueryFilter anywhere;
    dtPolyRef first = 0;
    dtPolyRef last = 0;
    Vector3 start;
    Vector3 goal;
    // The reference stays 0 when no polygon lies within reach.
    query.findNearestPoly(value_ptr(from), value_ptr(SnapExtents), &anywhere, &first, value_ptr(start));
    query.findNearestPoly(value_ptr(to), value_ptr(SnapExtents), &anywhere, &last, value_ptr(goal));
    if (first == 0 || last == 0) {
        return std::nullopt;
    }

    std::array<dtPolyRef, MostPathPolygons> corridor{};
    std::array<Vector3, MostPathPolygons> corners{};
    int polygonCount = 0;
    int cornerCount = 0;
    // If the goal cannot be reached, the corridor ends at the polygon found nearest to it, and the
    // last corner is then moved onto that polygon.
    query.findPath(first, last, value_ptr(start), value_ptr(goal), &anywhere, corridor.data(), &polygonCount,
                   MostPathPolygons);
    query.findStraightPath(value_ptr(start), value_ptr(goal), corridor.data(), polygonCount, value_ptr(corners[0]),
                           nullptr, nullptr, &cornerCount, MostPathPolygons);
    if (cornerCount == 0) {
        return std::nullopt;
    }
    Path path{.Corners = {corners.begin(), corners.begin() + cornerCount}};
    // Measured from the points asked for, so it counts both the snapping and a path that stops
    // early: 0.3 at the start and 2 at the goal make 2.3.
    path.Shortfall = glm::distance(from, path.Corners.front()) + glm::distance(to, path.Corners.back());
    return path;
}

} // namespace Engine
