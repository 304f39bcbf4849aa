#pragma once

#include "platform/social/social_services.h"
#include "services/social/base_social_provider.h"

namespace AppSystems {

/// The game service of every device but the iPhone.
class GooglePlaySocialProvider final : public BaseSocialProvider {
public:
    explicit GooglePlaySocialProvider(::Platform::IPlayGames& playGames);

    Definitions::PlatformType Platform() const override { return Definitions::PlatformType::GooglePlay; }
    Engine::Routine Init() override;
    Engine::Routine Authorize() override;
    void Deauthorize() override;

private:
    void ExtractDataFromSocial();

    ::Platform::IPlayGames& _playGames;
};

/// The iPhone's game service, to which the game does not sign in by itself.
class GameCenterSocialProvider final : public BaseSocialProvider {
public:
    explicit GameCenterSocialProvider(::Platform::ILocalUser& localUser);

    Definitions::PlatformType Platform() const override { return Definitions::PlatformType::GameCenter; }
    bool AlwaysAuthorizeOnStart() const override { return true; }
    Engine::Routine Init() override;
    Engine::Routine Authorize() override { return {}; }
    void Deauthorize() override;
    void ExtractDataFromSocial();

private:
    ::Platform::ILocalUser& _localUser;
};

} // namespace AppSystems
