/*
 * Drives tweens on one object's transform with stepped time, then checks where the values stand
 * and how often the completion callback has run. The fixture is itself the test engine, so Step
 * and Wait move the clock directly from a test. The tests that watch for completion share one
 * counter.
 */
#include "engine/animation/tween.h"
#include "engine/base/routine_runner.h"
#include "engine/base/time.h"
#include "engine/scene/object.h"
#include "support/test_engine.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

struct TweenTest : testing::Test, Testing::TestEngine {
    // The engine is a base class and so is built before these members, which need it to create an
    // object.
    Object& Box = Object::Create("Box");
    Transform& Pose = Box.GetTransform();
    int Completions = 0;
    std::function<void()> Count = [this] { ++Completions; };
};

TEST_F(TweenTest, AChainPlaysAfterItsDelayFromTheValuesThatItFindsThen) {
    Tweens::Move(Pose, {4, 0, 0}, 1)
        .SetEase(Ease::Linear)
        .SetDelay(0.5f)
        .ThenWait(1)
        .Then(Tweens::Move(Pose, {0, 0, 0}, 1))
        .OnComplete(Count);
    Step(1, 0.25);
    // Moved during the delay, so the tween runs from 2 to 4 and is halfway, at 3, when the clock
    // reads 1.0 s.
    Pose.SetPosition({2, 0, 0});
    Step(3, 0.25);
    EXPECT_FLOAT_EQ(Pose.Position().x, 3);
    // The clock now reads 3.0 s. The move ended at 1.5 and the pause at 2.5, so the way back from
    // 4 is half over in time; without a linear ease it has already covered three quarters, which
    // leaves 1.
    Step(8, 0.25);
    EXPECT_FLOAT_EQ(Pose.Position().x, 1);
    EXPECT_EQ(Completions, 0);
    Step(4, 0.25);
    EXPECT_EQ(Pose.Position().x, 0);
    EXPECT_EQ(Completions, 1);
}

TEST_F(TweenTest, KillAndCompleteGoByTargetOrId) {
    Tweens::Move(Pose, {1, 0, 0}, 1).SetId(this).OnComplete(Count);
    Tweens::Scale(Pose, Vector3(2), 1).OnComplete(Count);
    Tweens::Kill(this);
    // The move has the same target, but it was killed by its id without completing, so one
    // completion is counted.
    Tweens::Complete(&Pose);
    Wait(2);
    EXPECT_EQ(Pose.Position().x, 0);
    EXPECT_EQ(Pose.LocalScale().x, 2);
    EXPECT_EQ(Completions, 1);
}

TEST_F(TweenTest, ATweenMayDestroyItsOwnTarget) {
    Tweens::Move(Pose, {1, 0, 0}, 1).OnUpdate([this] { DestroyImmediate(Box); }).OnComplete(Count);
    // Loses its target to the other tween's callback, so even with no duration it ends without
    // completing.
    const Tween other = Tweens::Scale(Pose, Vector3(2), 0).OnComplete(Count);
    Wait(2);
    EXPECT_FALSE(other.IsActive());
    EXPECT_EQ(Completions, 0);
}

TEST_F(TweenTest, OverlappingPunchesComeToRestWhereTheyBegan) {
    Tweens::PunchScale(Pose, Vector3(0.5f), 1, 4, 1);
    Wait(0.1);
    EXPECT_GT(Pose.LocalScale().x, 1.3f);
    // Starts while the first punch still holds the scale above 1.3, yet the rest position must
    // remain 1.
    Tweens::PunchScale(Pose, Vector3(0.5f), 1, 4, 1).SetLoops(2);
    Wait(2.2);
    EXPECT_NEAR(Pose.LocalScale().x, 1, 1e-4);
}

// Takes its arguments by value, because the coroutine's frame must keep them until the tween ends.
Routine WaitFor(Tween tween, std::function<void()> then) {
    co_yield tween;
    then();
}

TEST_F(TweenTest, ARoutineWaitsForAnUnscaledTweenWhileTimeStands) {
    Time::SetTimeScale(0);
    RoutineRunner::Start(Token::Forever(), WaitFor(Tweens::Wait(Pose, 1).SetUnscaled(), Count));
    RoutineRunner::Start(Token::Forever(), WaitFor(Tweens::Wait(Pose, 1), Count));
    Wait(0.9);
    EXPECT_EQ(Completions, 0);
    Wait(1);
    EXPECT_EQ(Completions, 1);
}

} // namespace
} // namespace Engine
