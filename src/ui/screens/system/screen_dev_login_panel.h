/*
 * Holds the panel's controls, its working copy of the launch settings and the callback that
 * receives them.
 */
#pragma once

#include "services/context/launch_settings.h"
#include "ui/screens/screen_base.h"

namespace Engine {
class Button;
class Toggle;
} // namespace Engine

namespace AppSystems {
class PlayerPrefsManager;
}

namespace Ui {

/// Lets a developer wipe the saved state and choose how to launch before the game starts.
class ScreenDevLoginPanel final : public ScreenBase {
public:
    // `onStart` must not be empty, since the start button calls it without a check.
    void BuildView(std::function<void(const AppSystems::LaunchSettings&)> onStart);

private:
    void HandleSkipTutorialChanged(bool skip);
    void HandleStartClicked();

    AppSystems::PlayerPrefsManager* _prefs = nullptr;

    Engine::Handle<Engine::Button> _buttonStartGame;
    Engine::Handle<Engine::Button> _buttonClearPlayerState;
    Engine::Handle<Engine::Button> _buttonClearAllPlayerPrefs;
    Engine::Handle<Engine::Toggle> _toggleSkipTutorial;

    // Read once in BuildView, then changed only by the toggle.
    AppSystems::LaunchSettings _launchSettings;
    std::function<void(const AppSystems::LaunchSettings&)> _onStart;

    // Lists just the controls; BuildView supplies the preferences pointer, the settings and the
    // callback.
    NERILO_FIELDS(ScreenDevLoginPanel, ScreenBase, _buttonStartGame, _buttonClearPlayerState,
                  _buttonClearAllPlayerPrefs, _toggleSkipTutorial)
};

} // namespace Ui
