#pragma once

#include "app/running_game_test.h"
#include "core/coroutines/coroutine_manager.h"
#include "engine/ui/label.h"
#include "tutorial/hard_tutorial_controller.h"
#include "ui/framework/view_builder_manager.h"

namespace Testing {

/// A new game in its lobby, with the tutorial skipped.
class OpenLobbyTest : public RunningGameTest {
protected:
    void SetUp() override {
        Launch();
        AwaitGame();
        Get<Game::HardTutorials::HardTutorialController>().CancelAndSkipAll();
        _engine.Wait(2);
    }

    static Ui::ViewBuilderManager& Views() { return Get<Ui::ViewBuilderManager>(); }

    /// The texts that show at and below it.
    static std::vector<std::string> Texts(const Engine::Object& object) {
        std::vector<std::string> texts;
        for (const auto* label : object.FindComponentsInChildren<Engine::Label>()) {
            texts.push_back(label->Text());
        }
        return texts;
    }
};

} // namespace Testing
