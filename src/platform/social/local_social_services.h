#pragma once

#include "engine/base/lifetime.h"
#include "platform/social/social_services.h"

// The desktop's stand-ins for the social services. They send nothing, and say so whenever they sign the player in.
namespace Platform {

/// A pretend account with one service. Like a real session, it outlasts the process.
class LocalAccount {
public:
    enum class Reply { Accept, Refuse, Empty, Silence };

    explicit LocalAccount(std::string service) : _service(std::move(service)) {}

    bool IsSignedIn() const;
    /// Empty while signed out.
    std::string UserId() const;
    std::string UserName() const;
    void SignIn(std::function<void(Reply)> onAnswer);
    void SignOut();
    void Later(std::function<void()> answer) const;

    /// For trying out how the game takes failures.
    Reply NextReply = Reply::Accept;

private:
    std::string PrefsKey() const { return "LocalSocial_" + _service; }

    std::string _service;
    Engine::Lifetime _lifetime;
};

class LocalFacebook final : public IFacebookSdk {
public:
    bool IsInitialized() const override { return _initialized; }
    void Init(std::function<void()> onComplete, std::function<void(bool)> onHideGame) override;
    bool IsLoggedIn() const override { return Account.IsSignedIn(); }
    std::optional<FacebookAccessToken> CurrentAccessToken() const override;
    void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                  std::function<void(const std::optional<FacebookLoginResult>&)> onAnswer) override;
    void LogOut() override { Account.SignOut(); }
    void GraphGet(const std::string& query, std::function<void(const GraphResult&)> onAnswer) override;

    LocalAccount Account{"Facebook"};

private:
    bool _initialized = false;
};

class LocalAppleSignIn final : public IAppleSignIn {
public:
    bool IsSupported() const override { return Supported; }
    void Update() override;
    void GetCredentialState(const std::string& userId, std::function<void(AppleCredentialState)> onState,
                            OnError onError) override;
    void LogIn(std::function<void(const std::string&)> onLoggedIn, OnError onError) override;

    LocalAccount Account{"Apple"};
    bool Supported = false;

private:
    std::vector<std::function<void()>> _answers;
};

/// Serves for Play Games and for Game Center alike.
class LocalGameService final : public IPlayGames {
public:
    explicit LocalGameService(std::string name) : Account(std::move(name)) {}

    void Initialize(bool /*debugLog*/) override {}
    void Activate() override {}
    bool IsAuthenticated() const override { return Account.IsSignedIn(); }
    void Authenticate(std::function<void(bool)> onAnswer) override;
    std::string Id() const override { return Account.UserId(); }
    std::string UserName() const override { return Account.UserName(); }
    void SignOut() override { Account.SignOut(); }

    LocalAccount Account;
};

/// The four stand-ins, of which `Services` offers those that the named platform has.
struct LocalSocialServices {
    explicit LocalSocialServices(std::string_view platformName);

    LocalFacebook Facebook;
    LocalAppleSignIn Apple;
    LocalGameService PlayGames{"PlayGames"};
    LocalGameService GameCenter{"GameCenter"};
    SocialServices Services{Facebook, Apple, PlayGames};
};

} // namespace Platform
