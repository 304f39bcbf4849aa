/*
 * Checks how two movers carry a body along a path. One walks by itself as frames pass and calls
 * back at the end, while the other is placed by a fraction of the path that the caller supplies.
 * The fixture advances the engine and a manual clock together, so that results depend on the
 * number of frames and not on real time.
 */
#include "engine/scene/object.h"
#include "support/test_engine.h"
#include "support/test_scheduler.h"
#include "view/movers/managed_nav_mesh_mover.h"
#include "view/movers/nav_mesh_mover.h"

#include <gtest/gtest.h>

namespace Game::FeaturesView {
namespace {

using namespace Engine;

/// No surfaces, so every leg is a straight line.
class MoversTest : public testing::Test {
protected:
    // The engine and the clock advance by the same frame, so that neither runs ahead of the other.
    void Step(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            Host.Step();
            Clock.Tick(1, Testing::TestEngine::FrameSeconds);
        }
    }

    float From(Vector3 point) const { return glm::distance(Body.Position(), point); }

    Testing::TestEngine Host;
    Testing::ManualTimeProvider Clock;
    // Declared after Clock, which it is built on, since members are constructed in order of
    // declaration.
    Testing::TestScheduler Scheduler{Clock};
    Transform& Body = Object::Create("Actor").GetTransform();
    const Quaternion East = FromEuler({0, 90, 0});
};

TEST_F(MoversTest, ANewWalkCancelsTheOldAndItsEndMayStartAnother) {
    NavMeshMover mover(Body);
    std::vector<std::string> ends;
    // This callback must not run: the next MoveByPath replaces the walk after ten frames, and
    // "cancelled" is missing from the expected ends.
    mover.MoveByPath({{0, 0, 1}}, NoRotation, 2, [&] { ends.emplace_back("cancelled"); });
    Step(10);
    mover.MoveByPath({{0, 0, 2}, {-2, 0, 2}}, East, 2, [&] {
        EXPECT_TRUE(mover.Finished());
        EXPECT_LT(From({-2, 0, 2}), 0.15f);
        EXPECT_LT(Angle(Body.Rotation(), East), 5);
        // Starts a walk from within the callback of the one that ended. "first" is noted after
        // this call and still comes before "second", so the new walk must not end inside
        // MoveByPath.
        mover.MoveByPath({{0, 0, 0}}, East, 2, [&] { ends.emplace_back("second"); });
        ends.emplace_back("first");
    });
    EXPECT_TRUE(mover.IsMoving());
    Step(400);
    EXPECT_EQ(ends, (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(mover.IsMoving());
}

TEST_F(MoversTest, ForcingAFinishSkipsTheWaypointsLeftAndIsHarmlessAtRest) {
    NavMeshMover mover(Body);
    mover.ForceFinishMovement();
    // Zero frames forces the finish before the walk has had its first step, ten in the middle of
    // the first leg.
    for (const int framesWalked : {0, 10}) {
        Body.SetPosition({0, 0, 0});
        mover.MoveByPath({{0, 0, 9}, {9, 0, 9}, {9, 0, 0}}, NoRotation, 1);
        Step(framesWalked);
        mover.ForceFinishMovement();
        Step(10);
        EXPECT_TRUE(mover.Finished());
        EXPECT_LT(From({9, 0, 0}), 0.01f);
    }
    // The body is moved away by hand after the walk, and another forced finish must not pull it
    // back to the old end.
    Body.SetPosition({1, 0, 1});
    mover.ForceFinishMovement();
    EXPECT_EQ(From({1, 0, 1}), 0);
}

TEST_F(MoversTest, AManagedActorEasesAlongACurveThroughTheCorners) {
    ManagedNavMeshMover mover(Body, NavMeshQueryFilters::CarrierNavMeshFilter, false);
    mover.SetNewPath({{0, 0, 0}, {0, 0, 4}, {2, 0, 4}}, 1);
    // Each leg gains its midpoint: (0, 0, 2) between the first two corners and (1, 0, 4) between
    // the last two. The length stays 4 + 2.
    EXPECT_EQ(mover.CurrentPath(), (std::vector<Vector3>{{0, 0, 0}, {0, 0, 2}, {0, 0, 4}, {1, 0, 4}, {2, 0, 4}}));
    EXPECT_FLOAT_EQ(mover.PathLenght(), 6);

    Step(1);
    // One call covers just part of the way: the body is expected at (0.67, 0, 1.33), a third of
    // the straight line from the origin to the path's end, and turned by 5 degrees.
    mover.SetPosition01(1, 2);
    EXPECT_LT(From(Vector3(2, 0, 4) / 3.0f), 0.001f);
    EXPECT_NEAR(Angle(Body.Rotation(), NoRotation), 5, 0.05f);

    // A fraction above 1 is held at the path's end.
    mover.SetPosition01Immediate(1.3f);
    EXPECT_LT(From({2, 0, 4}), 0.001f);
    mover.SetPosition01Immediate(1);
    EXPECT_LT(Angle(Body.Rotation(), East), 1);

    // The start and the end coincide, so there is no direction to face and no length to divide by.
    mover.SetNewPath(Vector3(5, 0, 5), Vector3(5, 0, 5), 0);
    mover.SetPosition01Immediate(0.5f);
    EXPECT_LT(From({5, 0, 5}), 0.001f);
    EXPECT_LT(Angle(Body.Rotation(), East), 1) << "with no direction it keeps its facing";
}

} // namespace
} // namespace Game::FeaturesView
