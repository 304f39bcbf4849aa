/*
 * Renders small scenes through the game's render passes and reads back pixels, draw counts and
 * shader globals. The fixture supplies a camera that looks straight down on a white background, so
 * a test can name a point on the ground and ask for its colour. The tests cover the foam at the
 * shore, batched blob shadows, the environment's globals and the particle effects. Thresholds on
 * the red channel tell light from dark without tying a test to exact shades.
 */
#include "engine/render/gpu/shader_globals.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/template.h"
#include "generated/resource_map.h"
#include "support/screenshot.h"
#include "support/test_engine.h"
#include "view/render_passes/blob_shadows.h"
#include "view/render_passes/graphics_tool_game.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace Game::FeaturesView {
namespace {

using Testing::Screenshot;

// Takes the two hex digits after the "#": "#660000" gives 0x66, which is 102.
int RedOf(const std::string& pixel) {
    return std::stoi(pixel.substr(1, 2), nullptr, 16);
}

class RenderPassesTest : public testing::Test {
protected:
    // Ten units up and pitched by 90 degrees, so the view is along the vertical axis. Being
    // orthographic, it shows things at the same size whatever their height.
    RenderPassesTest() {
        Game.Instantiate(R"({"Transform": {"position": [0, 10, 0], "rotation": [90, 0, 0]},
                             "Camera": {"orthographic": true, "background": "white"}})");
    }

    // The shore lies at (2, 0, 3), so that point should foam while its mirror images across either
    // axis stay open water.
    void AddCoast() {
        Game.Instantiate(R"({"ModelRenderer": {"model": "TestSea"}})");
        Game.Instantiate(R"({"ModelRenderer": {"model": "TestShore"}, "Transform": {"position": [2, 0, 3]}})");
    }

    Testing::TestEngine Game{{.Display = {.Size = {100, 100}}}};
};

TEST_F(RenderPassesTest, TheWaterFoamsWhereTheMaskHasTheShore) {
    AddCoast();
    Game.Instantiate(R"({"use": "RenderPipeline"})");
    const Screenshot shot;
    EXPECT_GT(RedOf(shot.At({2, 0, 3})), 230);
    EXPECT_LT(RedOf(shot.At({2, 0, -3})), 150);
    EXPECT_LT(RedOf(shot.At({-2, 0, 3})), 150);
}

// One pipeline lacks the resources and the other has no layers to draw. Either is enough to leave
// the mask out, so the point that foams in the test above stays dark and the global texture is
// unset.
TEST_F(RenderPassesTest, NoMaskIsMadeWithoutResourcesOrLayers) {
    AddCoast();
    Game.Instantiate(R"({"use": "RenderPipeline", "TerrainRendererFeature": {"Resources": null}})");
    Game.Instantiate(R"({"use": "RenderPipeline", "TerrainRendererFeature": {"Settings": {"LayerMask": []}}})");
    EXPECT_LT(RedOf(Screenshot().At({2, 0, 3})), 150);
    EXPECT_EQ(ShaderGlobals::FindTexture("_MaskTex"), nullptr);
}

TEST_F(RenderPassesTest, BlobShadowsAreBatchedFromTheEndAndFollowTheirData) {
    Game.Instantiate(R"({"use": "RenderPipeline"})");
    const auto last = std::make_shared<BlobShadowData>(BlobShadowData{{2, 0, 0}, 6, true});
    // The 2499 entries share one default shadow, which leaves the last as the one that can be told
    // apart in the picture.
    std::vector<std::shared_ptr<const BlobShadowData>> shadows(2499, std::make_shared<BlobShadowData>());
    shadows.push_back(last);
    auto& manager = Object::Create("Manager").AddComponent<BattleRenderFeaturesManager>();
    manager.Init(shadows);
    {
        // The strong pointer is kept to this block, so that the test does not hold the batches
        // alive while the manager renders and is torn down.
        const auto batches = UnitsBlobShadowRenderPass::MatricesBatches.lock();
        ASSERT_EQ(batches->size(), 3U);
        // Batches are filled from the end of the list, so the last shadow comes first. The 2500
        // shadows make two batches of 1023 and a rest of 454.
        EXPECT_EQ(batches->front().InputData.front(), last);
        EXPECT_EQ(batches->back().OutputData.size(), 454U);
    }

    manager.Render();
    const Screenshot shot;
    // One draw call for each batch.
    EXPECT_EQ(DrawStats::Current().DrawCalls, 3);
    EXPECT_LT(RedOf(shot.At({3, 0, 0})), 230);
    EXPECT_EQ(shot.At({2, 0, 1}), "#FFFFFF");

    // The manager was given pointers, so a change to the shared data shows after the next Render
    // without another Init.
    last->Displaying = false;
    manager.Render();
    EXPECT_EQ(Screenshot().At({2, 0, 0}), "#FFFFFF");

    manager.Uninit();
    Graphics::DrawFrame();
    EXPECT_EQ(DrawStats::Current().DrawCalls, 0);
}

TEST_F(RenderPassesTest, TheEnvironmentGlobalsReachTheShadersWhenTheSceneStarts) {
    Game.Instantiate(R"({"ModelRenderer": {"model": "Truck"}})");
    const Object& tool = Game.Instantiate(R"({"GraphicsToolGame": {"settings": {"EnvironmentShaderParams":
        {"HColor": "#FF0000", "FogPower": 1, "Height": 9, "HGradient": 1,
         "FarDistance": 1, "BrightnessNear": 0, "BrightnessFar": 0.4}}}})");
    EXPECT_EQ(GraphicsToolGame::Instance, &tool.GetComponent<GraphicsToolGame>());
    // The instance is registered as soon as the object exists, but the globals are set only once
    // the scene has started, which takes a step.
    EXPECT_FALSE(ShaderGlobals::FindColor("_HColor"));
    Game.Step();
    // The far brightness of 0.4 on a full red of 255 gives 102, or 0x66.
    EXPECT_EQ(Screenshot().At({0, 0, 0}), "#660000");

    // The suffix is appended to the globals' names, so "_HeightNight" is written and the plain
    // "_Height" keeps its 9.
    GraphicsToolGame::SetShaderParams({.Height = 3}, "Night");
    EXPECT_EQ(ShaderGlobals::FindFloat("_HeightNight"), 3);
    EXPECT_EQ(ShaderGlobals::FindFloat("_Height"), 9);
}

TEST_F(RenderPassesTest, EveryEffectLoadsAndEmits) {
    for (const auto& name : Generated::ResourceMap::VFXPack) {
        Object& effect = Instantiate(*Assets::Load<Template>(name));
        auto& system = effect.GetComponent<ParticleSystem>();
        system.Play();
        for (int frame = 0; frame < 15; ++frame) {
            // Moves by 0.1 a frame, up to 1.4, so that emission which depends on the distance
            // travelled gets a chance too.
            effect.GetTransform().SetPosition({0.1f * static_cast<float>(frame), 0, 0});
            Game.Step();
        }
        EXPECT_GT(system.ParticleCount(), 0) << name;
        DestroyImmediate(effect);
    }
}

} // namespace
} // namespace Game::FeaturesView
