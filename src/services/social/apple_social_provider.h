#pragma once

#include "platform/social/social_services.h"
#include "services/social/base_social_provider.h"

namespace AppSystems {

/// Sign in with Apple. It asks the player only when the last user's credential is no longer good.
class AppleSocialProvider final : public BaseSocialProvider {
public:
    static constexpr char AppleUserIdKey[] = "AppleUserId";

    explicit AppleSocialProvider(::Platform::IAppleSignIn& signIn);

    static std::string GetAppleErrorString(const ::Platform::AppleError& error);

    Definitions::PlatformType Platform() const override { return Definitions::PlatformType::Apple; }
    Engine::Routine Init() override;
    Engine::Routine Authorize() override;
    void Deauthorize() override;
    bool Available() const { return _available; }

private:
    Engine::Routine CheckCredential(std::string userId);
    Engine::Routine LogIn();
    void StoreUser(const std::string& userId);

    ::Platform::IAppleSignIn& _signIn;
    bool _available = false;
};

} // namespace AppSystems
