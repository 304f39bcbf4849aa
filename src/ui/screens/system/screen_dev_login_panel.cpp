/*
 * Lets the saved state be wiped and the launch settings edited before the start callback receives
 * them. BuildView loads the settings into a working copy, a toggle change goes into that copy and
 * straight back to the preferences manager, and the start button hands the copy over and closes
 * the screen.
 */
#include "ui/screens/system/screen_dev_login_panel.h"

#include "engine/system/preferences.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "services/saving/player_prefs_manager.h"
#include "services/saving/serverless_local_profile_manager.h"
#include "ui/framework/view_support.h"

namespace Ui {
namespace {

void ClearPlayerState() {
    Engine::Preferences::DeleteKey(AppSystems::ServerlessLocalProfileManager::LocalProfileName);
    Engine::Preferences::Save();
}

void ClearAllPlayerPrefs() {
    Engine::Preferences::DeleteAll();
    Engine::Preferences::Save();
}

} // namespace

NERILO_REGISTER_COMPONENT(ScreenDevLoginPanel)

void ScreenDevLoginPanel::BuildView(std::function<void(const AppSystems::LaunchSettings&)> onStart) {
    Core::DependencyScope::Game().Inject(_prefs);
    _onStart = std::move(onStart);
    _launchSettings = _prefs->LaunchSettings();
    // Set before the subscription below, so that this first value does not come back as a change
    // by the player.
    _toggleSkipTutorial->SetOn(_launchSettings.SkipTutorial);

    Core::GameSubscribeAggregator& listener = *_subscribeAggregator;
    listener.ListenGameEvent(_buttonStartGame->OnClick, this, &ScreenDevLoginPanel::HandleStartClicked);
    listener.ListenGameEvent(_buttonClearPlayerState->OnClick, ClearPlayerState);
    listener.ListenGameEvent(_buttonClearAllPlayerPrefs->OnClick, ClearAllPlayerPrefs);
    listener.ListenGameEvent(_toggleSkipTutorial->OnValueChanged, this,
                             &ScreenDevLoginPanel::HandleSkipTutorialChanged);
}

void ScreenDevLoginPanel::HandleSkipTutorialChanged(bool skip) {
    _launchSettings.SkipTutorial = skip;
    _prefs->SetLaunchSettings(_launchSettings);
}

void ScreenDevLoginPanel::HandleStartClicked() {
    const auto self = Core::UseHandle(*this);
    // Takes the callback out of the member before running it, so it can run only once and its
    // captures are freed after the call.
    std::exchange(_onStart, nullptr)(_launchSettings);
    _viewBuilder->CloseScreen(self);
}

} // namespace Ui
