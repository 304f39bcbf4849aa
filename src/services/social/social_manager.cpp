/*
 * Owns one provider each for Facebook, Apple and the device's game service, and keeps a record
 * between runs of which were signed in. Init builds the providers and must come first.
 * InitAndSilentAuthorize then sets them up one after another and signs in again where the stored
 * flags ask for it. Authorize and Deauthorize act on one provider and then write the flags anew
 * from the state of all three.
 */
#include "services/social/social_manager.h"

#include "core/injection/dependency_scope.h"
#include "core/preferences/player_prefs_wrapper.h"
#include "core/serialization/record_codec.h"
#include "services/restart/game_restarter.h"
#include "services/social/apple_social_provider.h"
#include "services/social/facebook_social_provider.h"
#include "services/social/store_social_providers.h"

NERILO_SERIALIZABLE(AppSystems::ConnectedSocialPlatforms);

namespace AppSystems {

using Definitions::PlatformType;

namespace {

const char* NameOf(PlatformType type) {
    constexpr std::array names{"None", "GooglePlay", "Apple", "Facebook", "DeviceId", "GameCenter"};
    // The enum's value is the index, so the list must keep the enum's order. A value past the last
    // name makes at() throw std::out_of_range.
    return names.at(static_cast<std::size_t>(type));
}

} // namespace

SocialManager::SocialManager(const Platform::SocialServices& services) : _services(services) {}

// Defined here because the header only forward-declares BaseSocialProvider, and unique_ptr needs
// the complete type to delete it.
SocialManager::~SocialManager() = default;

void SocialManager::Init() {
    Core::DependencyScope::Game().Inject(_prefs);
    _facebook = std::make_unique<FacebookSocialProvider>(_services.Facebook);
    _apple = std::make_unique<AppleSocialProvider>(_services.Apple);
    // Game Center is optional and its absence selects Play Games, so _store is set either way and
    // the rest of the class need not ask which one it holds.
    if (_services.GameCenter != nullptr) {
        _store = std::make_unique<GameCenterSocialProvider>(*_services.GameCenter);
    } else {
        _store = std::make_unique<GooglePlaySocialProvider>(_services.PlayGames);
    }
}

void SocialManager::Uninit() {
    _store->Uninit();
    _apple->Uninit();
    _facebook->Uninit();
}

ConnectedSocialPlatforms SocialManager::LoadConnectedPlatforms() const {
    using Prefs = Core::PlayerPrefsWrapper;
    const auto stored = _prefs->LoadPrefsFromJson<ConnectedSocialPlatforms>(
        PrefsKey, Prefs::NotFoundPolitics::ReturnNull, Prefs::DeserializationExceptionPolitics::Ignore);
    // Without a stored value all three flags are false, and the start signs in only to a store
    // that always wants it.
    return stored ? *stored : ConnectedSocialPlatforms();
}

void SocialManager::SetPatience(std::optional<float> seconds) {
    for (BaseSocialProvider* provider : Providers()) {
        provider->SetPatience(seconds);
    }
}

Engine::Routine SocialManager::InitAndSilentAuthorize() {
    _logger.Debug("Initializing social platforms");
    const ConnectedSocialPlatforms connected = LoadConnectedPlatforms();
    // Set before the first Init, whose wait it limits too. Each wait counts from zero, so a silent
    // Facebook can take about five seconds in Init and five more in Authorize, ten in all.
    SetPatience(SilentPatienceSeconds);

    co_yield _facebook->Init();
    _logger.Debug("Initializing Facebook");
    if (connected.Facebook) {
        _logger.Debug("Auth Facebook");
        // The outcome is not stored here. A service that times out at this start keeps its flag
        // and is tried again at the next, unless StoreAuthorizedState runs in between.
        co_yield _facebook->Authorize();
    }

    co_yield _apple->Init();
    _logger.Debug("Initializing Apple");
    if (connected.Apple) {
        _logger.Debug("Auth Apple");
        co_yield _apple->Authorize();
    }

    _logger.Debug("Initializing StoreProvider {storePlatform}", NameOf(_store->Platform()));
    co_yield _store->Init();
    if (connected.Store || _store->AlwaysAuthorizeOnStart()) {
        _logger.Debug("Auth StoreProvider {storePlatform}", NameOf(_store->Platform()));
        co_yield _store->Authorize();
    }
    // From here on it is the player who answers, in their own time.
    SetPatience(std::nullopt);
}

Engine::Routine SocialManager::Authorize(PlatformType platformType) {
    if (BaseSocialProvider& provider = GetSocialProviderByType(platformType); !provider.Authorized()) {
        _logger.Debug("Authorize {platformType}", NameOf(platformType));
        co_yield provider.Authorize();
        // Runs after a failed attempt as well, since the flags are read from the providers and do
        // not assume success.
        StoreAuthorizedState();
    }
}

void SocialManager::Deauthorize(PlatformType platformType) {
    if (BaseSocialProvider& provider = GetSocialProviderByType(platformType); provider.Authorized()) {
        _logger.Debug("Deauthorize {platformType}", NameOf(platformType));
        provider.Deauthorize();
        // Must come before the restart: the flag now stored as false keeps the next start from
        // signing the player in again.
        StoreAuthorizedState();
        GameRestarter::Restart(GameRestartReason::DeauthorizeFromSocialSystem);
    }
}

BaseSocialProvider& SocialManager::GetSocialProviderByType(PlatformType platformType) const {
    switch (platformType) {
    case PlatformType::GooglePlay:
    case PlatformType::GameCenter:
        return *_store;
    case PlatformType::Apple:
        return *_apple;
    case PlatformType::Facebook:
        return *_facebook;
    default:
        throw Engine::ArgumentException("platformType is out of range: {}", NameOf(platformType));
    }
}

std::vector<BaseSocialProvider*> SocialManager::Providers() const {
    return {_facebook.get(), _apple.get(), _store.get()};
}

std::vector<BaseSocialProvider*> SocialManager::GetAuthorizedProviders() const {
    auto providers = Providers();
    // Providers builds a new vector on each call, so this drops raw pointers from a copy and
    // destroys no provider.
    std::erase_if(providers, std::not_fn(&BaseSocialProvider::Authorized));
    return providers;
}

void SocialManager::StoreAuthorizedState() const {
    // The values are matched to the fields by position, so they must keep the struct's order:
    // Facebook, Apple, Store.
    const ConnectedSocialPlatforms connected{_facebook->Authorized(), _apple->Authorized(), _store->Authorized()};
    _prefs->SavePrefsAsJson(PrefsKey, connected, /*flush=*/false);
}

} // namespace AppSystems
