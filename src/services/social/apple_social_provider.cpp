/*
 * Signs the player in with Apple, first by the user id kept in the preferences and then, if that
 * does not succeed, by a full log-in. Authorize runs the two as child routines. Their callbacks
 * report success through StoreUser, while each routine polls the service every frame until an
 * answer or the time limit ends the wait. A success stores the id for the next run, and a refused
 * or failed check deletes it.
 */
#include "services/social/apple_social_provider.h"

#include "engine/system/preferences.h"

namespace AppSystems {

using Engine::Preferences;
using ::Platform::AppleCredentialState;
using ::Platform::AppleError;

AppleSocialProvider::AppleSocialProvider(::Platform::IAppleSignIn& signIn)
    : BaseSocialProvider(Core::Logger::For<AppleSocialProvider>()), _signIn(signIn) {}

std::string AppleSocialProvider::GetAppleErrorString(const AppleError& error) {
    return fmt::format("Code: {0}\nDomain: {1}\nLocalizedDescription: {2}\nLocalizedRecoveryOptions: {3}\n"
                       "LocalizedRecoverySuggestion: {4}\nLocalizedFailureReason: {5}\n",
                       error.Code, error.Domain, error.LocalizedDescription,
                       fmt::join(error.LocalizedRecoveryOptions, ", "), error.LocalizedRecoverySuggestion,
                       error.LocalizedFailureReason);
}

Engine::Routine AppleSocialProvider::Init() {
    _logger.Debug("Starting initialization");
    _available = _signIn.IsSupported();
    _initialized = true;
    co_return;
}

Engine::Routine AppleSocialProvider::Authorize() {
    _logger.Debug("Authenticate user");
    _authorized = false;
    if (_available && Preferences::HasKey(AppleUserIdKey)) {
        co_yield CheckCredential(Preferences::GetString(AppleUserIdKey));
    }
    // A wrong state, an error and a timeout in CheckCredential all leave the flag false, and so
    // lead on to the log-in.
    if (_available && !_authorized) {
        co_yield LogIn();
    }
    FireAuthorizedChangedEvent();
}

// The id is taken by value because the routine stays suspended over many frames, longer than a
// caller's temporary string may live.
Engine::Routine AppleSocialProvider::CheckCredential(std::string userId) {
    const auto onState = [this, userId](AppleCredentialState state) {
        if (state == AppleCredentialState::Authorized) {
            _logger.Debug("Authentication done with cached id: {userIdStr}", userId);
            StoreUser(userId);
        } else {
            _logger.Warning("Wrong credential state {credentialState}", state);
            // With the key gone, the next Authorize goes straight to the log-in.
            Preferences::DeleteKey(AppleUserIdKey);
        }
    };
    const auto onError = [this](const AppleError& error) {
        _logger.Warning("Error while trying to get credential state {errorStr}", GetAppleErrorString(error));
        Preferences::DeleteKey(AppleUserIdKey);
    };
    _signIn.GetCredentialState(userId, Answer(onState), Answer(onError));
    co_yield WaitForAnswer([this] { _signIn.Update(); });
}

Engine::Routine AppleSocialProvider::LogIn() {
    const auto onLoggedIn = [this](const std::string& userId) {
        StoreUser(userId);
        _logger.Debug("Authentication done with id: {userIdStr}", userId);
    };
    // Changes no state: the flag is still false from the start of Authorize, and that is what the
    // event then reports.
    const auto onError = [this](const AppleError& error) {
        _logger.Warning("Sign in with Apple failed: {errorStr}", GetAppleErrorString(error));
    };
    _signIn.LogIn(Answer(onLoggedIn), Answer(onError));
    co_yield WaitForAnswer([this] { _signIn.Update(); });
}

void AppleSocialProvider::StoreUser(const std::string& userId) {
    _authorized = true;
    _userId = userId;
    // The answer brings an id but no name, so a name from an earlier user must not stay beside it.
    _name.clear();
    Preferences::SetString(AppleUserIdKey, userId);
}

void AppleSocialProvider::Deauthorize() {
    // Cleared before SignOut, which ends by firing the event, so that listeners find no old name.
    _name.clear();
    SignOut("Logout");
}

} // namespace AppSystems
