/*
 * Connects the device's game service, Play Games or Game Center, to the shared sign-in state by
 * copying the user's id and name into the base class. The Play Games provider adopts an existing
 * session at once and otherwise sends a request and waits for the answer. The Game Center provider
 * sends no request in its Init or Deauthorize and works only on its own copy of the state.
 */
#include "services/social/store_social_providers.h"

namespace AppSystems {

GooglePlaySocialProvider::GooglePlaySocialProvider(::Platform::IPlayGames& playGames)
    : BaseSocialProvider(Core::Logger::For<GooglePlaySocialProvider>()), _playGames(playGames) {}

Engine::Routine GooglePlaySocialProvider::Init() {
    _logger.Debug("Starting initialization");
    _playGames.Initialize(/*debugLog=*/true);
    _logger.Debug("Activating PlayGamesPlatform");
    _playGames.Activate();
    _logger.Debug("PlayGamesPlatform activation done");
    _initialized = true;
    co_return;
}

Engine::Routine GooglePlaySocialProvider::Authorize() {
    _logger.Debug("Authenticate user");
    if (_playGames.IsAuthenticated()) {
        _authorized = true;
        ExtractDataFromSocial();
        _logger.Debug("User already authenticated {userIdStr}", _userId);
        // Puts a frame between the call and the event, although there is no answer to wait for.
        co_yield Engine::NextFrame;
    } else {
        _playGames.Authenticate(Answer([this](bool success) {
            _authorized = success;
            _logger.Debug("Authentication done with result: {success}", success);
            // The id and name are read only after a success, when the service has a signed-in user
            // to give them.
            if (success) {
                ExtractDataFromSocial();
                _logger.Debug("Authentication user id: {userIdStr}", _userId);
            }
        }));
        co_yield WaitForAnswer();
    }
    FireAuthorizedChangedEvent();
}

void GooglePlaySocialProvider::ExtractDataFromSocial() {
    _userId = _playGames.Id();
    _name = _playGames.UserName();
}

void GooglePlaySocialProvider::Deauthorize() {
    _playGames.SignOut();
    // The name goes before SignOut, which clears the id and then fires the event, so listeners
    // find neither.
    _name.clear();
    SignOut("Logout");
}

GameCenterSocialProvider::GameCenterSocialProvider(::Platform::ILocalUser& localUser)
    : BaseSocialProvider(Core::Logger::For<GameCenterSocialProvider>()), _localUser(localUser) {}

Engine::Routine GameCenterSocialProvider::Init() {
    _logger.Debug("Initialization GameCenter");
    _initialized = true;
    co_return;
}

void GameCenterSocialProvider::ExtractDataFromSocial() {
    _userId = _localUser.Id();
    _name = _localUser.UserName();
}

// Makes no call to the local user: only the state held by this provider is cleared and announced.
void GameCenterSocialProvider::Deauthorize() {
    _name.clear();
    SignOut("Logout from GameCenter");
}

} // namespace AppSystems
