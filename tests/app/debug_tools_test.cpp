/*
 * Exercises the debug tools through real input: the absence of the console in a shipped game,
 * dragging the inspector, and typing into the console. The first two run in an open lobby; the
 * last builds its own engine with a window on a virtual display.
 */
#include "app/open_lobby_test.h"
#include "debug/cheat_line.h"
#include "debug/console/debug_console.h"
#include "debug/dialogs/dialog_debug_inspector.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/input/window_input.h"
#include "support/virtual_display.h"

#include <fstream>

namespace RuntimeDebug {
namespace {

using namespace Engine;
using DebugToolsTest = Testing::OpenLobbyTest;

TEST_F(DebugToolsTest, AShippedGameHasNoConsole) {
    EXPECT_FALSE(Scenes::FindOfType<DebugConsole>(true));
}

TEST_F(DebugToolsTest, TheInspectorsPanelMovesExactlyAsFarAsThePointer) {
    CheatLine::Run("DebugInspector");
    _engine.Step(2);
    const auto& panel = *Scenes::FindOfType<DialogDebugInspector>();
    for (const Vector2& way : {Vector2(-30, -90), Vector2(50, 20)}) {
        // Read anew in each round, as the second drag starts where the first one ended.
        const Vector2 before = panel.BodyScreenRect().Min;
        _mouse.Press(Testing::MiddleOf(*panel.GetObject().Find("Handle")));
        _mouse.MoveBy(way, 5);
        _mouse.Release();
        // Five small moves must add up to the whole way, so rounding or a lost first step would
        // show.
        EXPECT_LT(glm::distance(panel.BodyScreenRect().Min, before + way), 0.01f);
    }
}

TEST(DebugConsoleTest, InARealWindowItCompletesRecallsAndRunsLinesAndKeepsItsKeysFromTheGame) {
    const Testing::VirtualDisplay display(180, 320);
    const Testing::TemporaryFolder folder;
    std::ofstream(folder.Path() / "settings.json")
        << R"({"ApplicationSettings": {"Testing": true, "ShowLoginPanel": true}})";
    Testing::TestEngine engine({.Display = {.Open = true, .Size = {180, 320}}});
    const AppSystems::GameProcess game(engine.Runtime(), folder.Path() / "settings.json");
    const Lifetime running;
    Window::OnEvent().Subscribe(running.GetToken(), Input::PostWindowEvent);

    int keysSeenByTheGame = 0;
    const auto operate = [&](const std::string& commands, const std::function<bool()>& done) {
        ASSERT_TRUE(display.Operate(commands));
        // At least ten frames run even if the condition already holds, since "no key seen" is true
        // before the key has had time to arrive.
        for (int frame = 0; frame < 600 && (frame < 10 || !done()); ++frame) {
            Window::PumpEvents();
            engine.Step();
            keysSeenByTheGame += Input::WentDown(Key::Back) || Input::WentDown(Key::Enter) ? 1 : 0;
        }
        EXPECT_TRUE(done()) << commands;
    };
    operate("mousemove 90 300 key F1", [] { return true; });
    // Tab has to complete "sett" to a command that takes the 5 as its time scale.
    operate("key s e t t Tab 5 Return", [] { return Time::TimeScale() == 5; });
    // Up brings back the last line, and its 5 is replaced by a 2.
    operate("key Up BackSpace 2 Return", [] { return Time::TimeScale() == 2; });
    // The first Escape goes to the console, and so did both Returns before it; only the second
    // Escape reaches the game.
    operate("key Escape", [&] { return keysSeenByTheGame == 0; });
    operate("key Escape", [&] { return keysSeenByTheGame == 1; });
}

} // namespace
} // namespace RuntimeDebug
