/*
 * Runs the engine's own loop in a window, and checks the order of frames, draws and pauses up to
 * the quit. A component steers the run from inside by posting window events and raising a signal,
 * while it logs what it is told. The second test checks the failure to open a window.
 */
#include "engine/base/routine_runner.h"
#include "engine/render/graphics.h"
#include "engine/scene/object.h"
#include "support/scoped_variable.h"
#include "support/test_engine.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <csignal>

namespace Engine {
namespace {

void PostWindowEvent(SDL_WindowEventID kind) {
    // The fields not named here are zero. SDL copies the event into its queue, so a local one will
    // do.
    SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(kind)}};
    SDL_PushEvent(&event);
}

/// Minimises the window in its first frame, has it restored from the background, and then has the process terminated.
class Player : public Component {
public:
    // Besides being the record that is checked, its length decides what OnFrame does next.
    std::vector<std::string> Seen;

private:
    void OnFrame() override {
        Seen.emplace_back("frame");
        if (Seen.size() == 1) {
            PostWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
            RoutineRunner::Start(GetToken(), RestoreLater());
        } else if (Seen.size() > 5) {
            // Reached in the third frame, which makes the sixth entry. The loop has to turn the
            // signal into an orderly quit: this frame is still drawn, and then "quit" is logged.
            std::raise(SIGTERM);
        }
    }

    void OnPaused(bool paused) override { Seen.emplace_back(paused ? "pause" : "resume"); }
    void OnQuitting() override { Seen.emplace_back("quit"); }

    // Static, so that the coroutine holds no pointer to the component.
    static Routine RestoreLater() {
        co_yield NextFrame;
        co_yield NextFrame;
        PostWindowEvent(SDL_WINDOWEVENT_RESTORED);
    }
};

TEST(WindowTest, TheLoopRestsWhileMinimisedAndQuitsOnASignal) {
    // SDL reads the variable when its video starts, so it is set before the engine is built.
    const Testing::ScopedVariable driver("SDL_VIDEODRIVER", "offscreen");
    Testing::TestEngine engine({.Display = {.Open = true, .Size = {64, 64}}});
    auto& player = Object::Create("Player").AddComponent<Player>();
    Graphics::OnDrawOverlay().Subscribe(player.GetToken(), [&] { player.Seen.emplace_back("draw"); });

    engine.Runtime().Run();
    // One undrawn frame follows the pause, for whatever the pause has set going.
    EXPECT_THAT(player.Seen,
                testing::ElementsAre("frame", "draw", "pause", "frame", "resume", "frame", "draw", "quit"));
}

TEST(WindowTest, WithoutADisplayItSaysSoAndLeavesTheEngineUsable) {
    {
        // These are put back at the end of the inner block, before the second engine is built,
        // which opens no window and must still be able to draw.
        const Testing::ScopedVariable driver("SDL_VIDEODRIVER", "x11");
        const Testing::ScopedVariable display("DISPLAY", "");
        EXPECT_THAT([] { Testing::TestEngine({.Display = {.Open = true}}); },
                    testing::ThrowsMessage<Exception>(testing::HasSubstr("display")));
    }
    const Testing::TestEngine engine({.Display = {.Size = {30, 20}}});
    EXPECT_EQ(Graphics::CaptureScreenshot().Width, 30);
}

} // namespace
} // namespace Engine
