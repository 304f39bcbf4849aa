/*
 * Drives a puppet's animator with parameter changes and simulated time, then checks the name of
 * the current state and the height of its hand in the computed pose. The fixture builds the puppet
 * before a test body runs, so a test sets parameters, lets frames pass so that transitions can
 * happen, and then reads the outcome. The last test expects mistakes in parameters and controllers
 * to raise exceptions that quote the faulty name or value.
 */
#include "engine/animation/animator.h"

#include "engine/render/models/model.h"
#include "engine/scene/object.h"
#include "support/test_engine.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class AnimatorTest : public testing::Test {
protected:
    // The model sits on a child of the animator's object, not on the object itself. Doubled braces
    // are the format library's escapes for single ones.
    Animator& Make(const std::string& controller) {
        return Engine
            .Instantiate(fmt::format(
                R"({{"Animator": {{"controller": "{}"}}, "children": [{{"ModelRenderer": {{"model": "TestPuppet"}}}}]}})",
                controller))
            .GetComponent<Animator>();
    }

    /// 0 in the clip "Low", 2 in "High"; "Raise" takes a second from one to the other.
    float HandHeight() const {
        Pose pose;
        Puppet.ComputePose(pose);
        return pose.at(Assets::Load<Model>("TestPuppet")->NodeIndex("Hand")).Position.y;
    }

    // It must stay above Puppet, whose initializer already instantiates content in it.
    Testing::TestEngine Engine;
    Animator& Puppet = Make("TestPuppet");
};

TEST_F(AnimatorTest, FadesBetweenStatesAsABoolChanges) {
    Puppet.SetBool("Up", true);
    Engine.Step();
    EXPECT_EQ(Puppet.CurrentState(), "High");
    // CurrentState names the target as soon as the fade starts, while the pose still lags: a
    // quarter of the way from 0 to 2 is 0.5.
    Engine.Wait(0.25);
    EXPECT_NEAR(HandHeight(), 0.5f, 0.05f);
    Engine.Wait(1);
    EXPECT_NEAR(HandHeight(), 2, 0.01f);

    Puppet.SetBool("Up", false);
    // One step is enough on the way down, since this change has no fade to wait for.
    Engine.Step();
    EXPECT_NEAR(HandHeight(), 0, 0.01f);
}

TEST_F(AnimatorTest, ATriggerWaitsForItsTransitionAndPlaysOnceAtTheParametersSpeed) {
    Puppet.SetBool("Up", true);
    // Nothing in "High" uses the trigger, so it has to stay set until a state with a matching
    // transition is reached.
    Puppet.SetTrigger("Wave");
    Puppet.SetFloat("Pace", 0.5f);
    Engine.Wait(2);
    EXPECT_EQ(Puppet.CurrentState(), "High");

    Puppet.SetBool("Up", false);
    Engine.Step(2);
    // At pace 0.5 the one-second clip lasts two seconds: 1.5 s plays 0.75 of it, and 0.75 * 2 is a
    // height of 1.5. Another 0.6 s passes the end.
    Engine.Wait(1.5);
    EXPECT_EQ(Puppet.CurrentState(), "Raise");
    EXPECT_NEAR(HandHeight(), 1.5f, 0.05f);
    Engine.Wait(0.6);
    EXPECT_EQ(Puppet.CurrentState(), "Low");
}

TEST_F(AnimatorTest, AnIntLeadsFromAnyStateToABlend) {
    Puppet.Play("Raise");
    Puppet.SetInteger("Kind", 1);
    Engine.Step();
    EXPECT_EQ(Puppet.CurrentState(), "Raise");

    Puppet.SetInteger("Kind", 2);
    Engine.Step();
    // No step follows SetFloat, so the pose must read the parameter when it is computed. A mix of
    // 0.25 gives 0.25 * 2 = 0.5, while -1 and 7 are held to the ends of the blend.
    for (const auto& [mix, height] : {std::pair(-1.0f, 0.0f), {0.25f, 0.5f}, {1.0f, 2.0f}, {7.0f, 2.0f}}) {
        Puppet.SetFloat("Mix", mix);
        EXPECT_NEAR(HandHeight(), height, 0.01f) << mix;
    }
}

TEST_F(AnimatorTest, MistakesAreNamed) {
    EXPECT_THAT([&] { Puppet.SetBool("Fly", true); }, ThrowsMessage<ContentException>(HasSubstr("\"Fly\"")));

    const std::pair<std::string, std::string> cases[] = {
        {R"({"states": []})", "states"},
        {R"({"states": [{"name": "Dance"}]})", "no clip \"Dance\""},
        {R"({"states": [{"name": "Low"}], "transitions": [{"to": "Gone"}]})", "\"Gone\" is not declared"},
        {R"({"parameters": {"N": "Int"}, "states": [{"name": "Low"}], "transitions": [{"to": "Low", "when": ["N > x"]}]})",
         "expected a number"},
    };
    // Names run from Bad1 to Bad4, so no case meets the content of an earlier one.
    int number = 0;
    for (const auto& [text, message] : cases) {
        const std::string name = fmt::format("Bad{}", ++number);
        Engine.AddContent("animators/" + name + ".json", text);
        EXPECT_THAT([&] { Make(name); }, ThrowsMessage<ContentException>(HasSubstr(message)));
    }
}

} // namespace
} // namespace Engine
