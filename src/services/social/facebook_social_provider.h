#pragma once

#include "platform/social/social_services.h"
#include "services/social/base_social_provider.h"

namespace AppSystems {

/// Facebook's log-in. Neither the access token nor a raw answer, which may hold it, is ever logged.
class FacebookSocialProvider final : public BaseSocialProvider {
public:
    explicit FacebookSocialProvider(::Platform::IFacebookSdk& sdk);

    Definitions::PlatformType Platform() const override { return Definitions::PlatformType::Facebook; }
    Engine::Routine Init() override;
    Engine::Routine Authorize() override;
    void Deauthorize() override;
    void Uninit() override { _initialized = false; }
    /// Fetches the player's name.
    Engine::Routine UpdateUserData();

private:
    void HandleInitCompleted();
    void HandleLoginAnswer(const std::optional<::Platform::FacebookLoginResult>& result);
    /// Takes over the SDK's session, if it has one, and logs the user's id with `message`.
    bool TryAdoptSession(std::string_view message);

    ::Platform::IFacebookSdk& _sdk;
};

} // namespace AppSystems
