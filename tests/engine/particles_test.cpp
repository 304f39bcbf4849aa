/*
 * Builds particle systems from short pieces of JSON, lets simulated time pass and compares
 * particle counts, collected quads or drawn pixels with values worked out by hand. The earlier
 * tests cover timing, playing on demand and trails through the systems' own data; the last one
 * goes through a camera, a canvas and a screenshot.
 */
#include "engine/render/particles/particle_system.h"
#include "engine/scene/object.h"
#include "engine/ui/sprite.h"
#include "support/screenshot.h"
#include "support/test_engine.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

class ParticlesTest : public testing::Test {
protected:
    // The system text goes before "emitters" and so must end with a comma when it isn't empty; the
    // emitter text closes its object and must not.
    ParticleSystem& Make(const std::string& emitter, const std::string& system = "") {
        return Engine
            .Instantiate(
                fmt::format(R"({{"ParticleSystem": {{{} "emitters": [{{"sprite": "White", {}}}]}}}})", system, emitter))
            .GetComponent<ParticleSystem>();
    }

    static std::vector<ParticleQuad> Quads(const ParticleSystem& system) {
        std::vector<ParticleQuad> quads;
        system.CollectQuads(quads);
        return quads;
    }

    Testing::TestEngine Engine{{.Display = {.Size = {100, 100}}}};
};

TEST_F(ParticlesTest, EmitsBurstsAndStreamsForItsDurationOrInALoop) {
    const ParticleSystem& once = Make(R"("burst": 5, "lifetime": 9)");
    const ParticleSystem& late = Make(R"("burst": 5, "delay": 3, "lifetime": 9)");
    const ParticleSystem& stream = Make(R"("rate": 10.5, "lifetime": 9)");
    const ParticleSystem& looping = Make(R"("burst": 2, "lifetime": 9)", R"("loop": true,)");
    // The counts fit a cycle of one second. The looping burst comes at 0, 1 and 2 s, so 3 * 2 = 6.
    // The stream starts at 0 and emits every 1/10.5 s, so its eleventh particle comes at about
    // 0.95 s, still within the cycle.
    Engine.Wait(2.5);
    EXPECT_EQ(once.ParticleCount(), 5);
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_EQ(late.ParticleCount(), 0);
    EXPECT_EQ(stream.ParticleCount(), 11);
    EXPECT_EQ(looping.ParticleCount(), 6);
    // Now 9.5 s have passed: particles born at 0 with a lifetime of 9 are gone, while those born
    // at 3 last until 12.
    Engine.Wait(7);
    EXPECT_EQ(once.ParticleCount(), 0);
    EXPECT_EQ(late.ParticleCount(), 5);
}

TEST_F(ParticlesTest, PlaysOnDemandWithThoseBelowItInTheChosenLook) {
    ParticleSystem& system = Make(R"("burst": 1)", R"("playOnEnable": false,)");
    ParticleSystem& child = Make(R"("burst": 2)", R"("playOnEnable": false,)");
    // The child was instantiated as a separate object; only this link lets Play and Reset on the
    // parent reach it.
    child.GetObject().SetParent(&system.GetObject());
    Engine.Step();
    EXPECT_EQ(system.ParticleCount(), 0);

    // Colour and sprite are chosen before Play, so the burst it starts must carry them in place of
    // the emitter's "White".
    system.SetStartColor({1, 0, 0, 1});
    system.SetMainSprite(Assets::Load<Sprite>("Circle"));
    system.Play();
    Engine.Step();
    EXPECT_EQ(Quads(system).at(0).Tint, (Color{1, 0, 0, 1}));
    EXPECT_EQ(Quads(system).at(0).Picture->Name, "Circle");
    EXPECT_EQ(child.ParticleCount(), 2);

    system.Reset();
    // Counts can't be negative, so a sum of zero means both systems are empty.
    EXPECT_EQ(system.ParticleCount() + child.ParticleCount(), 0);
}

TEST_F(ParticlesTest, ATrailStaysWhereItWasLaidAndSkipsAJump) {
    const ParticleSystem& trail = Make(R"("ratePerUnit": 1, "worldSpace": true, "lifetime": 9)", R"("loop": true,)");
    // Half units add up to a particle at 1, and the next unit gives one at 2. Standing still adds
    // none, and the leap of 48 units must not fill the gap with particles.
    for (const float x : {0.0f, 0.5f, 1.0f, 2.0f, 2.0f, 50.0f}) {
        trail.GetTransform().SetPosition({x, 0, 0});
        Engine.Step();
    }
    const auto quads = Quads(trail);
    ASSERT_EQ(quads.size(), 2U);
    EXPECT_EQ(quads[0].Center.x, 1);
    EXPECT_EQ(quads[1].Center.x, 2);
}

TEST_F(ParticlesTest, ShowsInTheWorldAndOnACanvasWithoutTouchingTheGamesRandomness) {
    Engine.Instantiate(R"({"Transform": {"position": [0, 0, -10]}, "Camera": {"orthographic": true}})");
    // After one second x is 3 * 1 = 3 and y is -4 * 1 * 1 / 2 = -2, the point sampled below. The
    // canvas particle moves 30 pixels up from the middle, from 50 to 80.
    Make(
        R"("burst": 1, "direction": [1, 0, 0], "speed": 3, "gravity": [0, -4, 0], "lifetime": 2, "colors": ["#FF0000"])");
    Engine.Instantiate(R"({"RectTransform": {}, "Canvas": {}, "children": [{"use": "UiEffect", "ParticleSystem":
        {"emitters": [{"sprite": "White", "burst": 1, "speed": 30, "size": 10, "lifetime": 2, "colors": ["#00FF00"]}]}}]})");
    // This is a copy, so it stays where it was while the effects run. Both generators give the
    // same next number only if no particle drew from the shared one.
    RandomGenerator untouched = Random::Generator();
    Engine.Wait(1);

    const Testing::Screenshot shot;
    EXPECT_EQ(shot.At({3, -2, 0}), "#FF0000");
    EXPECT_EQ(shot.AtPixel({50, 80}), "#00FF00");
    EXPECT_EQ(shot.At({0, 0, 0}), "#000000");
    EXPECT_EQ(Random::Generator().Next(), untouched.Next());
}

} // namespace
} // namespace Engine
