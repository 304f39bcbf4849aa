/*
 * Checks walking, path finding and ray casting in one small yard: a floor with a wall across its
 * middle. The wall is an obstacle for navigation and a collider for rays, so the tests share the
 * same geometry and differ in what they ask of it.
 */
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "support/test_engine.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

// The engine is a base class, so it exists before Yard is instantiated and tests can call Step
// directly.
struct NavigationTest : testing::Test, Testing::TestEngine {
    static constexpr Vector3 West{-4, 0, 0};
    static constexpr Vector3 East{4, 0, 0};

    // The wall covers x from -0.5 to 0.5 and z from -3 to 3, which blocks the straight line from
    // West to East but leaves room at both ends.
    Object& Yard = Instantiate(R"({"NavMeshSurface": {}, "NavFloor": {"size": [10, 0, 10]}, "children": [
        {"name": "Wall", "NavObstacle": {"size": [1, 2, 6]}, "BoxCollider": {"size": [1, 2, 6]}}]})");
};

TEST_F(NavigationTest, AnAgentWalksRoundAnObstacle) {
    Object& walker = Object::Create("Walker");
    walker.GetTransform().SetPosition(West);
    walker.AddComponent<NavMeshAgent>().SetDestination(East);
    for (int frame = 0; frame < 300; ++frame) {
        Step();
        // Taking absolute values folds the four quarters into one, so a single condition covers
        // both sides and both ends of the wall.
        const Vector3 at = glm::abs(walker.GetTransform().Position());
        ASSERT_TRUE(at.x > 0.5f || at.z > 3) << "in the wall at frame " << frame;
    }
    EXPECT_LT(glm::distance(walker.GetTransform().Position(), East), 0.01f);
}

TEST_F(NavigationTest, ARebakeTakesUpChangesAndOnlyTheRightSurfaceAnswers) {
    // A straight path has two points, its ends; more than two means it bends round the wall.
    EXPECT_GT(NavMeshSurface::CalculatePath(West, East, NavAgentType::Walker).size(), 2u);
    Yard.Find("Wall")->SetActive(false);
    Yard.GetComponent<NavMeshSurface>().Rebake();
    EXPECT_EQ(NavMeshSurface::CalculatePath(West, East, NavAgentType::Walker).size(), 2u);

    EXPECT_TRUE(NavMeshSurface::CalculatePath(West, East, NavAgentType::Vehicle).empty());
    // The floor ends at x = 5, so 40 is far off the surface.
    EXPECT_TRUE(NavMeshSurface::CalculatePath(West, {40, 0, 0}, NavAgentType::Walker).empty());
}

TEST_F(NavigationTest, ARayHitsATurnedColliderOnItsLayersWithinItsReach) {
    // Turned by 90 degrees, the wall's long side runs along x from -3 to 3. A ray from x = -4
    // therefore meets it at -3, and one that is 0.5 long stops short at -3.5.
    Yard.GetTransform().SetRotation(FromEuler({0, 90, 0}));
    const Ray ray{West, Axis::Right};
    const auto hits = RaycastAll(ray, 100);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_NEAR(hits[0].Point.x, -3, 1e-4);
    EXPECT_TRUE(RaycastAll(ray, 0.5f).empty());
    EXPECT_TRUE(RaycastAll(ray, 100, {Layer::UI}).empty());
    // At z = 1 the ray passes the turned wall, which reaches 0.5 there; unturned it would have
    // been hit.
    EXPECT_TRUE(RaycastAll({{-4, 0, 1}, Axis::Right}, 100).empty());
}

} // namespace
} // namespace Engine
