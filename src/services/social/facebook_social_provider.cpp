/*
 * Signs the player in through the Facebook SDK and copies the session's user id into the provider.
 * Init, Authorize and UpdateUserData send their requests with a callback wrapped by Answer and
 * then suspend until the wait ends. TryAdoptSession alone decides whether there is a session; it
 * runs after initialization, before a log-in and after the log-in's answer.
 */
#include "services/social/facebook_social_provider.h"

#include <boost/algorithm/string/replace.hpp>

namespace AppSystems {
namespace {

constexpr std::string_view AuthorizedMessage = "Authorized with UserId: {userIdStr}";

} // namespace

FacebookSocialProvider::FacebookSocialProvider(::Platform::IFacebookSdk& sdk)
    : BaseSocialProvider(Core::Logger::For<FacebookSocialProvider>()), _sdk(sdk) {}

Engine::Routine FacebookSocialProvider::Init() {
    _logger.Debug("Starting initialization");
    // After Uninit and a new Init the SDK may still be set up. Then there is no answer to wait
    // for, and Authorize picks up the session later.
    if (_sdk.IsInitialized()) {
        _initialized = true;
        co_return;
    }
    // The second callback is no answer to the request, so it is not wrapped and cannot end the
    // wait. It holds its own copy of the logger and does not depend on this provider's lifetime.
    _sdk.Init(Answer([this] { HandleInitCompleted(); }),
              [logger = _logger](bool shown) { logger.Debug("Is game shown: {isGameShown}", shown); });
    co_yield WaitForAnswer();
}

void FacebookSocialProvider::HandleInitCompleted() {
    _logger.Information("OnInitCompleteCalled IsLoggedIn={fbLoggedIn} IsInitialized={fbInitialized}", _sdk.IsLoggedIn(),
                        _sdk.IsInitialized());
    TryAdoptSession(AuthorizedMessage);
    // Set whether or not a session was found: being initialized does not mean being signed in.
    _initialized = true;
}

bool FacebookSocialProvider::TryAdoptSession(std::string_view message) {
    const auto token = _sdk.CurrentAccessToken();
    if (!token || !_sdk.IsLoggedIn()) {
        return false;
    }
    _authorized = true;
    _userId = token->UserId;
    _logger.Debug(message, _userId);
    return true;
}

Engine::Routine FacebookSocialProvider::Authorize() {
    _logger.Debug("Starting initialization");
    // If the SDK is not initialized, no log-in is tried, and the event below just reports the
    // present state.
    if (_sdk.IsInitialized() && !TryAdoptSession("Already logged in {userIdStr}")) {
        _logger.Debug("LoginWithReadPermissions");
        _sdk.LogInWithReadPermissions({"public_profile", "email"},
                                      Answer([this](const auto& result) { HandleLoginAnswer(result); }));
        co_yield WaitForAnswer();
    }
    FireAuthorizedChangedEvent();
}

void FacebookSocialProvider::HandleLoginAnswer(const std::optional<::Platform::FacebookLoginResult>& result) {
    if (!result) {
        _logger.Debug("Null Response");
        return;
    }
    if (!result->Error.empty()) {
        _logger.Debug("Error Response: {errorStr}", result->Error);
    } else if (result->Cancelled) {
        _logger.Debug("Cancelled Response");
    } else {
        _logger.Debug(result->RawResult.empty() ? "Empty Response" : "Success Response");
    }
    // The kind of answer above only picks the log line. The sign-in itself is read from the SDK,
    // so a session that still exists is adopted even after an error or a cancelled log-in.
    TryAdoptSession(AuthorizedMessage);
}

void FacebookSocialProvider::Deauthorize() {
    _sdk.LogOut();
    SignOut("Logout");
}

Engine::Routine FacebookSocialProvider::UpdateUserData() {
    _sdk.GraphGet("me?fields=name", Answer([this](const ::Platform::IFacebookSdk::GraphResult& result) {
                      if (const auto name = result.find("name"); name != result.end()) {
                          // A single pass over the name: two spaces become one, but four become
                          // two.
                          _name = boost::replace_all_copy(name->second, "  ", " ");
                      }
                  }));
    co_yield WaitForAnswer();
}

} // namespace AppSystems
