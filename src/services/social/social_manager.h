#pragma once

#include "core/logging/logger.h"
#include "core/managers/base_manager.h"
#include "definitions/common_defs.h"
#include "engine/base/routine.h"

namespace Core {
class PlayerPrefsWrapper;
}
namespace Platform {
struct SocialServices;
}

namespace AppSystems {

class BaseSocialProvider;

/// The services that the player was signed in to when that last changed.
struct ConnectedSocialPlatforms {
    bool Facebook = false;
    bool Apple = false;
    bool Store = false;
};
BOOST_DESCRIBE_STRUCT(ConnectedSocialPlatforms, (), (Facebook, Apple, Store))

/// Signs the player in to Facebook, Apple and the device's game service, and does so again at every start.
class SocialManager final : public Core::BaseManager {
public:
    static constexpr char PrefsKey[] = "ConnectedSocialPlatforms";
    /// How long a service that does not answer may hold up the start.
    static constexpr float SilentPatienceSeconds = 5;

    explicit SocialManager(const Platform::SocialServices& services);
    ~SocialManager() override;

    Engine::Routine InitAndSilentAuthorize();
    Engine::Routine Authorize(Definitions::PlatformType platformType);
    /// Restarts the game, if the player was signed in.
    void Deauthorize(Definitions::PlatformType platformType);

    /// Both game services name the one that this device has. Throws for a type that is no social service.
    BaseSocialProvider& GetSocialProviderByType(Definitions::PlatformType platformType) const;
    std::vector<BaseSocialProvider*> GetAuthorizedProviders() const;
    void StoreAuthorizedState() const;
    bool GameWillBeRestarted() const { return false; }

private:
    void Init() override;
    void Uninit() override;
    ConnectedSocialPlatforms LoadConnectedPlatforms() const;
    std::vector<BaseSocialProvider*> Providers() const;
    void SetPatience(std::optional<float> seconds);

    const Platform::SocialServices& _services;
    Core::Logger _logger = Core::Logger::For<SocialManager>();
    Core::PlayerPrefsWrapper* _prefs = nullptr;
    std::unique_ptr<BaseSocialProvider> _facebook;
    std::unique_ptr<BaseSocialProvider> _apple;
    std::unique_ptr<BaseSocialProvider> _store;
};

} // namespace AppSystems
