/*
 * Runs the showcase scene in an open window on a virtual display, first by steps and then in the
 * engine's own main loop. A pointer click sent through the display must reach a button whose
 * handler destroys its own object, and a tween ends the loop afterwards.
 */
#include "engine/animation/tween.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/render/graphics.h"
#include "engine/scene/scenes.h"
#include "engine/system/window.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/rect_transform.h"
#include "support/test_engine.h"
#include "support/virtual_display.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

// Set NERILO_SCREENSHOT to a file's name to see the scene.
TEST(ShowcaseTest, InARealWindowAButtonAnswersARealClickAndMayDestroyItself) {
    const Testing::VirtualDisplay display(540, 960);
    Testing::TestEngine engine({.Display = {.Open = true}});
    Scenes::Load("Showcase");
    auto& walker = *Scenes::FindOfType<NavMeshAgent>();
    walker.SetDestination({2, 0, -0.2f});
    engine.Step(12, 0.1);
    // The goal has a z of -0.2, so after 1.2 s this finds the walker on its way and not at its
    // end.
    EXPECT_LT(walker.GetTransform().Position().z, -1);
    if (const char* file = std::getenv("NERILO_SCREENSHOT")) {
        Graphics::CaptureScreenshot().WritePng(file);
    }

    const Handle<Object> row = Scenes::FindByName("Second");
    row->GetComponent<Button>().OnClick.Subscribe([row] { DestroyImmediate(*row); });
    // The engine counts y from the bottom and the pointer from the top, hence the subtraction: in
    // a window 960 high, 300 becomes 660.
    const glm::ivec2 middle = RectTransform::Of(*row).ScreenRect().Center();
    ASSERT_TRUE(display.Operate(fmt::format("mousemove {} {} click 1", middle.x, Window::Size().y - middle.y)));
    // Run blocks, so the tween has to stop it: it completes early once the row is gone, or after
    // five seconds if the click had no effect, and then raises the signal that ends the loop.
    Tweens::Wait(walker, 5)
        .OnUpdate([&] {
            if (!row) {
                Tweens::Complete(&walker);
            }
        })
        .OnComplete([] { std::raise(SIGTERM); });
    engine.Runtime().Run();
    EXPECT_FALSE(row);
    EXPECT_TRUE(Scenes::FindByName("First"));
}

} // namespace
} // namespace Engine
