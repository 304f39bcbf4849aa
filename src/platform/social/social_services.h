#pragma once

#include <boost/describe/enum.hpp>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

// The services that a player can sign in to. All answer on the main thread.
namespace Platform {

struct FacebookAccessToken {
    std::string UserId;
    /// A secret: it must not be logged or shown.
    std::string TokenString;
};

struct FacebookLoginResult {
    std::string Error;
    bool Cancelled = false;
    /// May hold the token.
    std::string RawResult;
};

class IFacebookSdk {
public:
    using GraphResult = std::map<std::string, std::string>;

    virtual ~IFacebookSdk() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Init(std::function<void()> onComplete, std::function<void(bool isGameShown)> onHideGame) = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual std::optional<FacebookAccessToken> CurrentAccessToken() const = 0;
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                          std::function<void(const std::optional<FacebookLoginResult>&)> onAnswer) = 0;
    virtual void LogOut() = 0;
    /// The answer has the result's text members.
    virtual void GraphGet(const std::string& query, std::function<void(const GraphResult&)> onAnswer) = 0;
};

struct AppleError {
    int Code = 0;
    std::string Domain;
    std::string LocalizedDescription;
    std::vector<std::string> LocalizedRecoveryOptions;
    std::string LocalizedRecoverySuggestion;
    std::string LocalizedFailureReason;
};

BOOST_DEFINE_ENUM_CLASS(AppleCredentialState, Revoked, Authorized, NotFound, Transferred)

/// Sign in with Apple. It answers only inside `Update`.
class IAppleSignIn {
public:
    using OnError = std::function<void(const AppleError&)>;

    virtual ~IAppleSignIn() = default;

    /// Nothing else may be called where this is false.
    virtual bool IsSupported() const = 0;
    virtual void Update() = 0;
    virtual void GetCredentialState(const std::string& userId, std::function<void(AppleCredentialState)> onState,
                                    OnError onError) = 0;
    /// Asks for neither name nor e-mail address.
    virtual void LogIn(std::function<void(const std::string& userId)> onLoggedIn, OnError onError) = 0;
};

/// The player as the device's game service knows them.
class ILocalUser {
public:
    virtual ~ILocalUser() = default;

    virtual bool IsAuthenticated() const = 0;
    virtual void Authenticate(std::function<void(bool success)> onAnswer) = 0;
    virtual std::string Id() const = 0;
    virtual std::string UserName() const = 0;
};

class IPlayGames : public ILocalUser {
public:
    virtual void Initialize(bool debugLog) = 0;
    /// Until then the local user cannot be authenticated.
    virtual void Activate() = 0;
    virtual void SignOut() = 0;
};

struct SocialServices {
    IFacebookSdk& Facebook;
    IAppleSignIn& Apple;
    IPlayGames& PlayGames;
    /// Only on an iPhone, where it takes the place of Play Games.
    ILocalUser* GameCenter = nullptr;
};

} // namespace Platform
