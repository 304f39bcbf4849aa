#pragma once

#include "app/game_process.h"
#include "engine/scene/scenes.h"
#include "support/log_recorder.h"
#include "support/test_engine.h"
#include "support/test_pointer.h"
#include "ui/screens/system/screen_loader.h"

#include <gtest/gtest.h>

namespace Testing {

/// The whole application, which a test starts by `_game.emplace`, and a mouse.
class RunningGameTest : public testing::Test {
protected:
    void Await(const std::function<bool()>& condition) {
        for (int frame = 0; frame < 600 && !condition(); ++frame) {
            _engine.Step();
        }
        ASSERT_TRUE(condition());
        _engine.Step();
    }

    template <typename View>
    void AwaitShown() {
        Await([] { return Engine::Scenes::FindOfType<View>() != nullptr; });
    }

    void AwaitGame() {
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
    std::optional<AppSystems::GameProcess> _game;
};

} // namespace Testing
