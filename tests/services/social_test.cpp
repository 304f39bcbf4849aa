/*
 * Checks social sign-ins across simulated starts of the game: what the preferences remember, what
 * is restored silently, and what happens when a provider refuses, stays silent or never starts.
 * Launch replaces the platform services and the manager, so consecutive calls act as separate
 * runs. Authorized then lists who is signed in, and the recorded log, which spans all launches of
 * a test, tells which way a provider went. The last test drives the Facebook provider alone on a
 * stub.
 */
#include "core/preferences/player_prefs_wrapper.h"
#include "platform/social/local_social_services.h"
#include "services/services_fixture.h"
#include "services/social/apple_social_provider.h"
#include "services/social/facebook_social_provider.h"
#include "services/social/social_manager.h"

namespace AppSystems {
namespace {

using enum Definitions::PlatformType;
using Engine::Preferences;
using Reply = Platform::LocalAccount::Reply;
using testing::ElementsAre;
using testing::IsEmpty;

// Compared as a whole text later on, so its spacing and order matter.
constexpr char AllConnected[] = R"({"Facebook":true,"Apple":true,"Store":true})";

class SocialTest : public Testing::ServicesTest {
protected:
    SocialTest() { Bind(_prefs); }

    /// As a new process would, which keeps only the preferences.
    void Launch(std::string_view platform, Reply reply = Reply::Accept) {
        // The manager was given the services of the old platform, so it has to go before they are
        // replaced.
        _social.reset();
        auto& local = _local.emplace(platform);
        // Set before the manager starts, because the silent sign-in already meets this reply.
        local.Facebook.Account.NextReply = local.Apple.Account.NextReply = local.PlayGames.Account.NextReply = reply;
        _social.emplace(local.Services).InitManager();
        Await(_social->InitAndSilentAuthorize());
    }

    std::vector<Definitions::PlatformType> Authorized() const {
        std::vector<Definitions::PlatformType> types;
        // The order is the manager's own, and the tests compare it too.
        for (const BaseSocialProvider* provider : _social->GetAuthorizedProviders()) {
            types.push_back(provider->Platform());
        }
        return types;
    }

    Core::DefaultSerializer _serializer;
    Core::PlayerPrefsWrapper _prefs{_serializer};
    // Declared before the manager, so that it is destroyed after it.
    std::optional<Platform::LocalSocialServices> _local;
    std::optional<SocialManager> _social;
};

TEST_F(SocialTest, ASignInIsRestoredAtTheNextStartAndNoTokenIsLogged) {
    // A record that cannot be parsed counts as no sign-ins and does not stop the start.
    Preferences::SetString(SocialManager::PrefsKey, "{broken");
    Launch("Linux");
    EXPECT_THAT(Authorized(), IsEmpty());
    Await(_social->Authorize(Facebook));
    Await(_social->Authorize(GooglePlay));

    // New questions would now be refused, so the sign-ins found below come from what the first run
    // stored.
    Launch("Linux", Reply::Refuse);
    EXPECT_THAT(Authorized(), ElementsAre(Facebook, GooglePlay));
    // GameCenter is not in the list above, yet asking for it gives a named player, whereas
    // DeviceId below throws.
    EXPECT_EQ(_social->GetSocialProviderByType(GameCenter).Name(), "Pretend Player");
    EXPECT_EQ(_log.Count("Already logged in local-Facebook"), 1);
    EXPECT_EQ(_log.Count(_local->Facebook.CurrentAccessToken()->TokenString), 0);
    EXPECT_THROW(_social->GetSocialProviderByType(DeviceId), Engine::ArgumentException);
}

TEST_F(SocialTest, StoredSignInsThatCannotBeRestoredNeitherFailNorHoldTheStart) {
    Preferences::SetString(SocialManager::PrefsKey, AllConnected);
    for (const char* platform : {"Linux", "iOS"}) {
        for (const Reply reply : {Reply::Refuse, Reply::Empty, Reply::Silence}) {
            const double start = Engine::Time::UnscaledElapsed();
            Launch(platform, reply);
            EXPECT_THAT(Authorized(), IsEmpty());
            // A silent provider is given up after a limited wait, hence up to 12 seconds. An
            // answer, even a refusal or an empty one, must end the start within one.
            EXPECT_LT(Engine::Time::UnscaledElapsed() - start, reply == Reply::Silence ? 12 : 1);
        }
    }
    // Failed restores leave the record alone, so the next start with willing providers brings the
    // sign-ins back.
    EXPECT_EQ(Preferences::GetString(SocialManager::PrefsKey), AllConnected);

    Launch("Linux");
    EXPECT_THAT(Authorized(), ElementsAre(Facebook, GooglePlay));
}

TEST_F(SocialTest, AppleAsksAgainOnlyWhenTheStoredUserIsNoLongerGood) {
    Preferences::SetString(SocialManager::PrefsKey, R"({"Apple":true})");
    // The local account does not know this id. The check answers NotFound, a full sign-in follows,
    // and its id replaces the stored one.
    Preferences::SetString(AppleSocialProvider::AppleUserIdKey, "someone-else");
    Launch("iOS");
    EXPECT_EQ(_log.Count("Wrong credential state NotFound"), 1);
    EXPECT_EQ(Preferences::GetString(AppleSocialProvider::AppleUserIdKey), "local-Apple");

    Launch("iOS");
    EXPECT_THAT(Authorized(), ElementsAre(Apple));
    EXPECT_EQ(_log.Count("Authentication done with cached id"), 1);
    // Still 1 after two launches: the full sign-in was the first run's, and the second got by with
    // the cached id.
    EXPECT_EQ(_log.Count("Authentication done with id"), 1);

    Launch("iOS", Reply::Refuse);
    // A refusal removes the stored id, so it is not left for the next start.
    EXPECT_FALSE(Preferences::HasKey(AppleSocialProvider::AppleUserIdKey));
}

/// One that never finishes starting, and counts the sign-ins that it is asked for.
struct StuckFacebook final : Platform::IFacebookSdk {
    bool IsInitialized() const override { return false; }
    // Drops onComplete without calling it, so a caller has to stop waiting by itself.
    void Init(std::function<void()> /*onComplete*/, std::function<void(bool)> /*onHideGame*/) override {}
    bool IsLoggedIn() const override { return false; }
    std::optional<Platform::FacebookAccessToken> CurrentAccessToken() const override { return std::nullopt; }
    void LogInWithReadPermissions(
        const std::vector<std::string>& /*permissions*/,
        std::function<void(const std::optional<Platform::FacebookLoginResult>&)> /*onAnswer*/) override {
        // Counts the request but never answers it, so a provider that waited for the answer would
        // hang.
        ++LogIns;
    }
    void LogOut() override {}
    void GraphGet(const std::string& /*query*/, std::function<void(const GraphResult&)> /*onAnswer*/) override {}

    int LogIns = 0;
};

TEST_F(SocialTest, AFacebookThatNeverStartedIsNotAskedToSignInAndSaysSoAtOnce) {
    StuckFacebook sdk;
    FacebookSocialProvider facebook(sdk);
    // Shortens the wait for a start that never completes. Await returns only once Init has given
    // up.
    facebook.SetPatience(1);
    Await(facebook.Init());
    ASSERT_FALSE(facebook.Initialized());

    std::vector<bool> states;
    // Subscribed before Authorize, which must report false once even though nobody was signed in
    // before.
    facebook.OnAuthorizationStateChanged.Subscribe([&](bool authorized) { states.push_back(authorized); });
    const double start = Engine::Time::UnscaledElapsed();
    Await(facebook.Authorize());
    EXPECT_EQ(sdk.LogIns, 0);
    EXPECT_THAT(states, ElementsAre(false));
    // Far below the patience of 1 set above, so Authorize does not wait for the start a second
    // time.
    EXPECT_LT(Engine::Time::UnscaledElapsed() - start, 0.1);
}

} // namespace
} // namespace AppSystems
