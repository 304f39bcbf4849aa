/*
 * Plays the sign-in services with accounts kept in the preferences. Each service wraps a
 * LocalAccount, whose NextReply decides how a sign-in ends, and turns that reply into its own kind
 * of result. Replies to a sign-in come through Later, under the account's lifetime; the Apple
 * service also puts its answers in a queue that Update empties.
 */
#include "platform/social/local_social_services.h"

#include "engine/scene/object.h"
#include "engine/system/preferences.h"
#include "platform/later.h"
#include "platform/service_notice.h"

namespace Platform {
namespace {

using Reply = LocalAccount::Reply;

constexpr float NoticeSeconds = 3;

AppleError Refusal() {
    return {.Code = 1001, .Domain = "Local", .LocalizedDescription = "The request was refused"};
}

} // namespace

bool LocalAccount::IsSignedIn() const {
    return Engine::Preferences::HasKey(PrefsKey());
}

std::string LocalAccount::UserId() const {
    return Engine::Preferences::GetString(PrefsKey());
}

std::string LocalAccount::UserName() const {
    return IsSignedIn() ? "Pretend Player" : "";
}

void LocalAccount::SignIn(std::function<void(Reply)> onAnswer) {
    // The callback is dropped without a call, so a caller that must go on needs a time limit of
    // its own.
    if (NextReply == Reply::Silence) {
        return;
    }
    // The reply is fixed when the request is made; a change of NextReply while the answer is on
    // its way counts for the next sign-in.
    Later([this, reply = NextReply, onAnswer = std::move(onAnswer)] {
        if (reply == Reply::Accept) {
            // Written before the callback runs, because the services read the user id inside it.
            // The presence of this key is all that being signed in means.
            Engine::Preferences::SetString(PrefsKey(), "local-" + _service);
            Destroy(ShowServiceNotice("Pretend sign-in. Nothing is sent."), NoticeSeconds);
        }
        onAnswer(reply);
    });
}

void LocalAccount::SignOut() {
    Engine::Preferences::DeleteKey(PrefsKey());
}

void LocalAccount::Later(std::function<void()> answer) const {
    AnswerLater(_lifetime.GetToken(), std::move(answer));
}

void LocalFacebook::Init(std::function<void()> onComplete, std::function<void(bool)> /*onHideGame*/) {
    Account.Later([this, onComplete = std::move(onComplete)] {
        // Set first, so that the callback already finds the service initialised.
        _initialized = true;
        onComplete();
    });
}

std::optional<FacebookAccessToken> LocalFacebook::CurrentAccessToken() const {
    return IsLoggedIn() ? std::optional(FacebookAccessToken{Account.UserId(), "pretend-token"}) : std::nullopt;
}

void LocalFacebook::LogInWithReadPermissions(const std::vector<std::string>& /*permissions*/,
                                             std::function<void(const std::optional<FacebookLoginResult>&)> onAnswer) {
    Account.SignIn([this, onAnswer = std::move(onAnswer)](Reply reply) {
        // The account is signed in by now, so CurrentAccessToken has a value.
        if (reply == Reply::Accept) {
            onAnswer(FacebookLoginResult{.RawResult = "access_token=" + CurrentAccessToken()->TokenString});
        } else if (reply == Reply::Refuse) {
            onAnswer(FacebookLoginResult{.Cancelled = true});
        } else {
            // Only Empty gets here, since Silence makes no call: an answer without a result.
            onAnswer(std::nullopt);
        }
    });
}

void LocalFacebook::GraphGet(const std::string& /*query*/, std::function<void(const GraphResult&)> onAnswer) {
    Account.Later([this, onAnswer = std::move(onAnswer)] {
        // The login is checked when the answer is given, so a logout after the request leads to an
        // empty result. The query plays no part.
        onAnswer(IsLoggedIn() ? GraphResult{{"name", Account.UserName()}} : GraphResult());
    });
}

void LocalAppleSignIn::Update() {
    // The queue is taken out before the loop, so an answer may ask again: its new entry waits for
    // the next Update and does not disturb this one.
    for (const auto& answer : std::exchange(_answers, {})) {
        answer();
    }
}

void LocalAppleSignIn::GetCredentialState(const std::string& userId, std::function<void(AppleCredentialState)> onState,
                                          OnError onError) {
    if (Account.NextReply == Reply::Accept) {
        // With the account signed in, "local-Apple" is authorized and any other id is not found;
        // signed out, no id is known.
        const bool known = Account.IsSignedIn() && userId == Account.UserId();
        _answers.emplace_back(
            std::bind_front(onState, known ? AppleCredentialState::Authorized : AppleCredentialState::NotFound));
    } else if (Account.NextReply != Reply::Silence) {
        _answers.emplace_back(std::bind_front(onError, Refusal()));
    }
}

void LocalAppleSignIn::LogIn(std::function<void(const std::string&)> onLoggedIn, OnError onError) {
    // There are two waits: for the sign-in's reply, then in the queue for Update. Empty counts as
    // a refusal here.
    Account.SignIn([this, onLoggedIn = std::move(onLoggedIn), onError = std::move(onError)](Reply reply) {
        if (reply == Reply::Accept) {
            // The id is bound now, so a sign-out before the next Update does not change it.
            _answers.emplace_back(std::bind_front(onLoggedIn, Account.UserId()));
        } else {
            _answers.emplace_back(std::bind_front(onError, Refusal()));
        }
    });
}

void LocalGameService::Authenticate(std::function<void(bool)> onAnswer) {
    Account.SignIn([onAnswer = std::move(onAnswer)](Reply reply) { onAnswer(reply == Reply::Accept); });
}

LocalSocialServices::LocalSocialServices(std::string_view platformName) {
    // Any other name leaves Apple unsupported and Game Center null. `Services` refers to members
    // of this same object, so it must not be used after the object is gone.
    if (platformName == "iOS") {
        Apple.Supported = true;
        Services.GameCenter = &GameCenter;
    }
}

} // namespace Platform
