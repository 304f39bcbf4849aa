/*
 * Gives a test the whole game to run in simulated time. A test first creates the process, waits
 * for the loader to come and go, and can then resolve services and click on views by name. Waiting
 * is done by stepping the engine until a condition holds, within a limit counted in game seconds.
 */
#pragma once

#include "app/game_process.h"
#include "core/injection/dependency_scope.h"
#include "engine/scene/scenes.h"
#include "support/log_recorder.h"
#include "support/test_engine.h"
#include "support/test_pointer.h"
#include "ui/screens/system/screen_loader.h"

#include <gtest/gtest.h>

namespace Testing {

/// The whole application, which a test starts by `Launch`, and a mouse.
class RunningGameTest : public testing::Test {
protected:
    template <typename Service>
    static Service& Get() {
        return Core::DependencyScope::Game().Resolve<Service>();
    }

    void Launch() { _game.emplace(_engine.Runtime()); }

    /// Throws when the time runs out.
    void RunUntil(const std::function<bool()>& done, double seconds = 300, double frameSeconds = 1.0 / 30) {
        // The condition is tested before the first step, so one that already holds costs no frame.
        // The default 300 seconds at 1/30 come to about 9000 frames.
        for (; !done(); seconds -= frameSeconds) {
            if (seconds < 0) {
                throw Engine::Exception("It did not happen in time");
            }
            _engine.Step(1, frameSeconds);
        }
    }

    /// For what is due at once; returns a frame after it.
    void Await(const std::function<bool()>& condition) {
        RunUntil(condition, 10, TestEngine::FrameSeconds);
        _engine.Step();
    }

    template <typename View>
    void AwaitShown() {
        Await([] { return Engine::Scenes::FindOfType<View>() != nullptr; });
    }

    void AwaitGame() {
        // The loader has to be seen first. Before it appears, the second condition would already
        // be true, and the wait would end before loading had begun.
        AwaitShown<Ui::ScreenLoader>();
        Await([] { return Engine::Scenes::FindOfType<Ui::ScreenLoader>() == nullptr; });
    }

    template <typename View>
    void Click(std::string_view name) {
        const auto* view = Engine::Scenes::FindOfType<View>();
        ASSERT_NE(view, nullptr);
        _mouse.Click(*view->GetObject().Find(name));
    }

    TestEngine _engine;
    TestMouse _mouse{_engine};
    LogRecorder _log;
    // Declared last, so it is destroyed first, while the engine it was given still exists.
    std::optional<AppSystems::GameProcess> _game;
};

} // namespace Testing
