/*
 * Steps the engine frame by frame to check two looping components: a button that rests between
 * wobbles and a wheel that begins its turn again after each cycle.
 */
#include "engine/scene/object.h"
#include "support/test_engine.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(LoopingAnimationsTest, AWobbleComesAfterEachPauseAndARotationStartsOver) {
    Testing::TestEngine engine;
    const Transform& button = engine.Instantiate(R"({"ButtonVibration": {}})").GetTransform();
    const Transform& wheel =
        engine.Instantiate(R"({"SimpleRotation": {"cycleTime": 4, "rotationVector": [0, 120, 0]}})").GetTransform();
    // Takes the maximum over the frames, because a wobble passes through rest on its way.
    const auto widestWobble = [&](int frames) {
        float widest = 0;
        for (int frame = 0; frame < frames; ++frame) {
            engine.Step();
            widest = std::max(widest, Angle(button.LocalRotation(), NoRotation));
        }
        return widest;
    };

    EXPECT_LT(widestWobble(295), 0.1f);
    // At 60 frames a second 295 frames are 4.92 s, which is 0.92 s into the second cycle: 0.92 / 4
    // * 120 is 27.5 degrees.
    EXPECT_NEAR(Angle(wheel.LocalRotation(), NoRotation), 27.5f, 1);
    EXPECT_GT(widestWobble(40), 5);
    EXPECT_LT(widestWobble(290), 0.1f);
    EXPECT_GT(widestWobble(40), 5);
}

} // namespace
} // namespace Engine
