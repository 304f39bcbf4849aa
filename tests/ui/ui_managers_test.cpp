/*
 * Tests how the interface maps screen pixels, world points and patches of ground onto the canvas,
 * and how it greys a tree of graphics. Each test gets a fresh engine and a canvas with a reference
 * resolution of 1620 by 2880, changes the window, a camera or the graphics, and compares the
 * result with numbers worked out by hand.
 */
#include "core/injection/dependency_scope.h"
#include "core/resources/resource_manager.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/scene/object.h"
#include "engine/system/window.h"
#include "engine/ui/graphic.h"
#include "support/test_engine.h"
#include "ui/framework/game_canvas_scaler.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_material_manager.h"
#include "ui/kit/world_plane_to_canvas_rect.h"
#include "view/camera/cameras_holder.h"

#include <gmock/gmock.h>

namespace Ui {
namespace {

using Engine::RectTransform;

class UiManagers : public testing::Test {
protected:
    UiManagers() { _canvas.SetName("Canvas"); }

    Testing::TestEngine _engine;
    // The three images are for the greying test: one to be greyed, one to be ignored and one that
    // is inactive.
    Engine::Object& _canvas = _engine.Instantiate(R"({
        "RectTransform": {}, "Canvas": {}, "GameCanvasScaler": {"referenceResolution": [1620, 2880]},
        "children": [{"Image": {}}, {"Image": {}}, {"Image": {}, "active": false}]
    })");
};

// The scale is the number of canvas units per pixel, and the larger of the two ratios wins so that
// the whole reference area fits. For 1080 by 2340 the width gives 1620 / 1080 = 1.5 and the height
// about 1.23; for 1536 by 2048 the height wins with 2880 / 2048 = 1.40625.
TEST_F(UiManagers, TheReferenceResolutionFitsEveryScreen) {
    const UiManager ui;
    for (const auto& [size, scale] :
         {std::pair{glm::ivec2(1440, 2560), 1.125f}, {{1080, 2340}, 1.5f}, {{1536, 2048}, 1.40625f}}) {
        Engine::Window::SetSize(size);
        _engine.Step();
        EXPECT_FLOAT_EQ(ui.Scale(), scale);
        EXPECT_FLOAT_EQ(RectTransform::Of(_canvas).Size().x, static_cast<float>(size.x) * scale);
    }
    Engine::Window::SetSize({810, 1440});
    // The scale is 2 here, so the size is 2.5 by 3.5 pixels, and halves go to the even number. No
    // step follows the resize, so the manager must already use the new window size.
    EXPECT_EQ(ui.GetPixelSize({5, 7}), glm::ivec2(2, 4));
}

// An orthographic size of 10 is half the view's height and matches 1440 canvas units. A point at
// height 20 therefore lands at 2880, beyond the screen, and the restricted call holds it at 1440.
TEST_F(UiManagers, AWorldPointBeyondTheScreenCanBeHeldAtItsEdge) {
    const auto& camera = _engine.Instantiate(R"({"Camera": {"orthographic": true, "orthographicSize": 10}})")
                             .GetComponent<Engine::Camera>();
    _engine.Step();
    const UiManager ui;
    EXPECT_NEAR(ui.WorldPointToCanvas(camera, {0, 20, 5}, RectTransform::Of(_canvas)).y, 2880, 0.1);
    EXPECT_NEAR(ui.WorldPointToCanvasRestricted(camera, {0, 20, 5}, RectTransform::Of(_canvas)).y, 1440, 0.1);
}

TEST_F(UiManagers, ARectangleCoversWhatShowsOfAPatchOfGround) {
    // Seen from straight above, a unit of the ground is 144 of the canvas.
    auto& camera = _engine.Instantiate(R"({"Camera": {"orthographic": true, "orthographicSize": 10}})")
                       .GetComponent<Engine::Camera>();
    camera.GetTransform().SetPosition({0, 20, 0});
    camera.GetTransform().SetRotation(Engine::FromEuler({90, 0, 0}));
    UiManager ui;
    Game::FeaturesView::CamerasHolder cameras(camera);
    // The fitter is given just the patch and its size, so it gets the manager and the cameras from
    // this scope. Both are bound before the rectangle is created.
    Core::DependencyScope::Game().Bind(&ui);
    Core::DependencyScope::Game().Bind(&cameras);
    Engine::Transform& patch = _engine.Instantiate("{}").GetTransform();
    Engine::Object& cover =
        _engine.Instantiate(R"({"RectTransform": {"size": 10}, "WorldPlaneToCanvasRect": {}})", &_canvas);
    auto& fitter = cover.GetComponent<WorldPlaneToCanvasRect>();
    fitter.SetData(patch, 2, 4);
    _engine.Step();

    const RectTransform& rect = RectTransform::Of(cover);
    // The patch is 2 by 4 units, or 288 by 576 on the canvas. At z = 10 it reaches from 8 to 12
    // but the view ends at 10, so 2 units (288) remain with their middle at 9, which is 1296.
    for (const auto& [z, height, middle] : {std::tuple{1, 576, 144}, {10, 288, 1296}}) {
        patch.SetPosition({1, 0, z});
        fitter.UpdateUi();
        EXPECT_LT(distance(rect.Size(), Engine::Vector2(288, height)), 0.1f) << z;
        EXPECT_LT(distance(rect.AnchoredPosition(), Engine::Vector2(144, middle)), 0.1f) << z;
    }
    // The patch now starts at 11, wholly out of view, and the rectangle must shrink to nothing.
    patch.SetPosition({1, 0, 13});
    fitter.UpdateUi();
    EXPECT_EQ(rect.Size(), Engine::Vector2(0));
}

TEST_F(UiManagers, GreyingPassesOverIgnoredAndInactiveGraphics) {
    Core::ResourceManager resources;
    // The preload is advanced by hand, with an engine step between attempts, until it reports that
    // it is done. The material manager needs both materials loaded before InitMaterials.
    for (auto preload = resources.PreloadResourcesAsync<Engine::Material>({"Saturated", "SaturatedGray"}, {});
         preload.Advance();) {
        _engine.Step();
    }
    UiMaterialManager materials(resources);
    materials.InitMaterials().Advance();

    // The argument true includes inactive objects, so the third image is in the list as well.
    const auto graphics = _canvas.FindComponentsInChildren<Engine::Graphic>(true);
    materials.SetGrayscaleRecursively(_canvas, std::array<const Engine::Graphic*, 1>{graphics[1]});
    EXPECT_EQ(graphics[0]->GetMaterial()->Name(), "SaturatedGray");
    EXPECT_FALSE(graphics[1]->GetMaterial() || graphics[2]->GetMaterial());

    // The greyed image is switched off first, to show that removing the material reaches inactive
    // graphics although setting it passes them over.
    graphics[0]->GetObject().SetActive(false);
    materials.UnsetMaterialRecursively(_canvas);
    EXPECT_FALSE(graphics[0]->GetMaterial());
}

} // namespace
} // namespace Ui
