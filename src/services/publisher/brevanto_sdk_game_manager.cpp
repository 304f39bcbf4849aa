/*
 * Builds the publisher SDK's root from the game scope and ties its start and stop to the manager's
 * life. Construction, StartSdk and Uninit are separate steps, so Root() can be used before the
 * start.
 */
#include "services/publisher/brevanto_sdk_game_manager.h"

#include "brevanto/brevanto_sdk_root.h"
#include "core/injection/dependency_scope.h"
#include "platform/attribution/attribution_service.h"
#include "services/settings/build_info.h"
#include "services/settings/sdk_settings.h"

namespace AppSystems {

// The settings, the build info and the attribution service must be resolvable in the game scope
// before this runs.
BrevantoSdkGameManager::BrevantoSdkGameManager() {
    Core::DependencyContainer& scope = Core::DependencyScope::Game();
    const auto& settings = scope.Resolve<SdkSettings>();
    const auto& build = scope.Resolve<BuildInfo>();
    _root = std::make_unique<Brevanto::BrevantoSdkRoot>(
        Brevanto::SdkOptions{.Settings = settings.BrevantoSdkSettings,
                             .Application = {build.BundleIdentifier, build.BundleVersion},
                             .AttributionDevKey = settings.Attribution.DevKey,
                             .AttributionAppId = settings.Attribution.AppId,
                             .Testing = settings.Testing},
        scope.Resolve<Platform::IAttributionService>());
}

// Defined here because the header only declares BrevantoSdkRoot, and unique_ptr needs the complete
// type to delete it.
BrevantoSdkGameManager::~BrevantoSdkGameManager() = default;

void BrevantoSdkGameManager::StartSdk() {
    _root->Start(false, true);
}

void BrevantoSdkGameManager::Uninit() {
    _root->Stop();
}

} // namespace AppSystems
