/*
 * Draws small scenes with test models and compares single pixels, named by world position or by
 * screen position, with expected colours. The fixture supplies an engine with a fixed display size
 * and one orthographic camera looking along z; tests add models, change them and take a
 * screenshot, some also reading the draw statistics of that frame. Most positions follow from the
 * models' layout: a red part at the origin, a green hand two units to its right and, below the
 * hand, a blue part.
 */
#include "engine/animation/animator.h"
#include "engine/render/gpu/shader.h"
#include "engine/render/material.h"
#include "engine/render/models/gltf_reader.h"
#include "engine/render/models/model.h"
#include "engine/scene/object.h"
#include "support/screenshot.h"
#include "support/test_engine.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using Testing::Screenshot;
using testing::ThrowsMessage;

constexpr auto Red = "#FF0000";
constexpr auto Green = "#00FF00";
constexpr auto Blue = "#0000FF";
constexpr auto Black = "#000000";
constexpr auto White = "#FFFFFF";

class RenderTest : public testing::Test {
protected:
    // The extra text follows the renderer's entry, so it must begin with a comma. The position is
    // set after instantiation and replaces one given in that text.
    Object& Add(const std::string& model, Vector3 position, const std::string& more = "") {
        Object& object = Engine.Instantiate(fmt::format(R"({{"ModelRenderer": {{"model": "{}"}} {}}})", model, more));
        object.GetTransform().SetPosition(position);
        return object;
    }

    // With an orthographic size of 5 the 100 pixels of height show 10 units, so a unit is 10
    // pixels and the view spans -10 to 10 in x and -5 to 5 in y.
    Testing::TestEngine Engine{{.Display = {.Size = {200, 100}}}};
    Camera& View = Engine
                       .Instantiate(R"({"Transform": {"position": [0, 0, -10]},
        "Camera": {"orthographic": true, "orthographicSize": 5, "background": "#000000"}})")
                       .GetComponent<Camera>();
};

TEST_F(RenderTest, CameraMapsBetweenWorldAndScreenAsItDraws) {
    // The middle is at (100, 50): 100 + 5 * 10 = 150 and 50 + 2.5 * 10 = 75. The third value is
    // the distance from the camera, 0 - (-10) = 10.
    EXPECT_EQ(View.WorldToScreenPoint({5, 2.5f, 0}), Vector3(150, 75, 10));

    const Vector3 point{3, 1, 2};
    Add("TestCube", point);
    // Turning about all three axes exposes swapped axes or signs that a straight view would hide.
    View.GetTransform().SetRotation(FromEuler({10, 20, 5}));
    for (const bool orthographic : {true, false}) {
        View.SetOrthographic(orthographic);
        const Vector3 onScreen = View.WorldToScreenPoint(point);
        EXPECT_LT(distance(View.ScreenToWorldPoint(onScreen), point), 1e-4f);
        const Ray ray = View.ScreenPointToRay(onScreen);
        // Going along the ray by the distance from its origin to the point must end at the point,
        // which holds only if the ray passes through it.
        EXPECT_LT(distance(ray.PointAt(distance(ray.Origin, point)), point), 1e-4f);
        EXPECT_EQ(Screenshot().At(point), White);
    }
}

TEST_F(RenderTest, CopiesOfAnAnimatedModelShareOneCallAndKeepTheirOwnPoses) {
    const std::string animated = R"(, "Animator": {"controller": "TestPuppet"})";
    // Enough nodes to fill more than one row of the pose texture.
    for (int copy = 0; copy < 99; ++copy) {
        Add("TestPuppet", {-6, 0, 0}, animated);
    }
    // In "High" the hand is raised by 2, so green appears at (4, 2) and the blue part below it at
    // (4, 0), while the 99 other copies keep their resting pose.
    Add("TestPuppet", {2, 0, 0}, animated).GetComponent<Animator>().Play("High");
    // At x = 40 this copy is far outside the view and must not be counted.
    Add("TestPuppet", {40, 0, 0}, animated);

    const Screenshot shot;
    EXPECT_EQ(shot.At({-6, 0, 0}), Red);
    EXPECT_EQ(shot.At({-4, 0, 0}), Green);
    EXPECT_EQ(shot.At({4, 2, 0}), Green);
    EXPECT_EQ(shot.At({4, 0, 0}), Blue);
    EXPECT_EQ(DrawStats::Current().DrawCalls, 1);
    // The 99 copies and the raised one make 100, each with three boxes of 12 triangles.
    EXPECT_EQ(DrawStats::Current().Triangles, 100 * 3 * 12);
}

TEST_F(RenderTest, CopiesHaveTheirOwnTintTextureOffsetAndMirroring) {
    Add("TestCube", {-6, 3, 0}).GetComponent<ModelRenderer>().SetTint({0, 0, 1, 1});
    Add("TestPaletteCube", {-6, 0, 0}).GetComponent<ModelRenderer>().SetTextureOffset({0, 0.25f});
    // A whole texture's offset wraps round, so it looks the same as no offset.
    Add("TestPaletteCube", {-4, 0, 0}).GetComponent<ModelRenderer>().SetTextureOffset({0, 1});
    // Mirroring puts the hand at 5 - 2 = 3. It also reverses the winding of the triangles, so the
    // renderer has to allow for that when it drops back faces.
    Add("TestStatue", {5, 0, 0}).GetTransform().SetLocalScale({-1, 1, 1});
    // It shows only if the mirrored cube round it has lost its front face.
    Add("TestCube", {3, 0, 0}).GetTransform().SetLocalScale(Vector3(0.5f));

    const Screenshot shot;
    EXPECT_EQ(shot.At({-6, 3, 0}), Blue);
    EXPECT_EQ(shot.At({-6, 0, 0}), Green);
    EXPECT_EQ(shot.At({-4, 0, 0}), Red);
    EXPECT_EQ(shot.At({3, 0, 0}), Green);
}

TEST_F(RenderTest, ASwitchHidesItsNodeAndThoseBelowIt) {
    for (const char* model : {"TestStatue", "TestPuppet"}) {
        Object& object = Add(model, {}, R"(, "children": [{"active": false, "ModelNodeSwitch": {"node": "Hand"}}])");
        // Starting hidden, showing and hiding again covers both directions of the switch, not just
        // the initial state.
        for (const bool shown : {false, true, false}) {
            object.Child(0).SetActive(shown);
            const Screenshot shot;
            EXPECT_EQ(shot.At({0, 0, 0}), Red) << model;
            EXPECT_EQ(shot.At({2, 0, 0}), shown ? Green : Black) << model;
            EXPECT_EQ(shot.At({2, -2, 0}), shown ? Blue : Black) << model;
        }
        // Removed at once, so that the first model can't show up in the pictures of the second.
        DestroyImmediate(object);
    }
}

TEST_F(RenderTest, AnAttachmentIsDrawnAtItsAnimatedNode) {
    // The cube's x is -3 for the puppet, plus 2 for the hand, plus the offset of 2, which makes 1;
    // its y is the raised hand's 2.
    Object& puppet = Add("TestPuppet", {-3, 0, 0}, R"(, "Animator": {"controller": "TestPuppet"}, "children": [
        {"ModelAttachment": {"node": "Hand", "offset": [2, 0, 0]}, "ModelRenderer": {"model": "TestCube"}}])");
    puppet.GetComponent<Animator>().Play("High");
    EXPECT_EQ(Screenshot().At({1, 2, 0}), White);
}

TEST_F(RenderTest, CamerasDrawTheirOwnLayersInOrderOfDepth) {
    Add("TestStatue", {0, 0, 0});
    // At z = 5 the cube lies behind the statue as seen from z = -10, so one camera drawing both
    // would hide it.
    Add("TestCube", {0, 0, 5}, R"(, "layer": "LootBox")");
    View.SetCullingMask({Layer::Default});
    EXPECT_EQ(Screenshot().At({0, 0, 0}), Red);

    // The greater depth makes this camera draw later. Its cube covers the statue's red part
    // although it is farther away, and the green hand beside it shows that the first camera's
    // picture is kept.
    Engine.Instantiate(R"({"Transform": {"position": [0, 0, -10]},
        "Camera": {"orthographic": true, "depth": 1, "cullingMask": ["LootBox"]}})");
    EXPECT_EQ(Screenshot().At({0, 0, 0}), White);
    EXPECT_EQ(Screenshot().At({2, 0, 0}), Green);

    // With no layers left the first camera still clears to its black background, so the hand
    // disappears.
    View.SetCullingMask({});
    EXPECT_EQ(Screenshot().At({2, 0, 0}), Black);
}

TEST_F(RenderTest, EdgesAreSmoothedAtAnyScreenSize) {
    // At a height of 200 a unit is 20 pixels, so pixel 50 covers x from 0 to 0.05. The cube's left
    // edge is at 0.525 - 0.5 = 0.025, which half covers it; white over black then gives 127 or
    // 128.
    Add("TestCube", {0.525f, 0, 0});
    // A frame at the old size comes first, so that the new size has to replace whatever was set up
    // for it.
    Graphics::DrawFrame();
    Window::SetSize({100, 200});
    // The cube's left edge runs through the middle of this pixel.
    EXPECT_THAT(Screenshot().AtPixel({50, 100}), testing::AnyOf("#7F7F7F", "#808080"));
}

TEST_F(RenderTest, AModelIsDrawnAgainInANewContext) {
    Add("TestCube", {-6, 3, 0});
    Add("TestPuppet", {2, 0, 0}, R"(, "Animator": {"controller": "TestPuppet"})");
    // The second round starts after everything was forgotten, so its picture depends on the models
    // being uploaded again.
    for (int context = 0; context < 2; ++context) {
        const Screenshot shot;
        EXPECT_EQ(shot.At({-6, 3, 0}), White);
        EXPECT_EQ(shot.At({2, 0, 0}), Red);
        // As when the context is replaced: its objects are gone, and the models must be read again.
        GlObject::ForgetAll();
    }
}

TEST_F(RenderTest, BadContentIsRefusedByName) {
    const std::string good = Assets::ReadFile("models", "TestPuppet.glb");
    // Each replacement is as long as the text it replaces, so lengths and offsets inside the
    // binary file stay right and the changed word is the sole mistake. The first occurrence is
    // altered.
    const auto altered = [&](std::string_view from, std::string_view to) {
        return std::string(good).replace(good.find(from), from.size(), to);
    };
    for (const std::string& bad : {std::string(), good.substr(0, good.size() / 2), altered("Glow", "Gone"),
                                   altered("POSITION", "POSITIVE"), altered("VEC3", "MAT4")}) {
        EXPECT_THAT([&] { ReadGltf("Bad", bad); }, ThrowsMessage<ContentException>(HasSubstr("models/Bad.glb")));
    }

    // The second palette row is empty while the first has one colour; the message must name both
    // the file and the field.
    Engine.AddContent("materials/Ragged.json", R"({"shader": "Lit", "palette": [["white"], []]})");
    EXPECT_THAT([] { Assets::Load<Material>("Ragged"); },
                ThrowsMessage<ContentException>(AllOf(HasSubstr("Ragged.json"), HasSubstr("palette"))));

    Engine.AddContent("shaders/Broken.glsl", "void main() { nonsense; }");
    // Compiling a shader needs a context, and no frame has been drawn in this test to create one.
    Window::RequireContext();
    EXPECT_THAT([] { Shader("Broken").Use(); }, ThrowsMessage<ContentException>(HasSubstr("Broken.glsl")));
}

} // namespace
} // namespace Engine
