/*
 * Runs rewarded ads, an interstitial and a banner through the ad managers, with a local mediation
 * in place of an ad network. Show asks for a rewarded ad, which opens a ServiceSheet card, and
 * CloseCard ends it. The callbacks append to _outcomes while events and revenues gather in
 * _attribution. Loading takes engine time, so a test waits before Show when it needs an ad to be
 * ready.
 */
#include "definitions/definitions_holder.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "platform/ads/local_ad_mediation.h"
#include "platform/attribution/local_attribution_service.h"
#include "platform/service_sheet.h"
#include "services/ads/game_ad_manager.h"
#include "services/ads/mediation_ad_manager.h"
#include "services/analytics/analytics_event_manager.h"
#include "services/services_fixture.h"

namespace AppSystems {
namespace {

using Platform::ServiceSheet;
using testing::ElementsAre;
using testing::IsEmpty;

class AdsTest : public Testing::ServicesTest {
protected:
    AdsTest() {
        auto defs = std::make_shared<Definitions::DefinitionsHolder>();
        defs->MainGame.GlobalLevels.GlobalLevelsOrder = {"", "Village"};
        _context.Defs = defs;
        Bind(_analytics, static_cast<IAdManager&>(_mediation));
        _analytics.InitManager();
        _mediation.InitManager();
        _ads.InitManager();
        // Starts the first load, which needs engine time to finish: a Show straight after this
        // gets -100.
        _ads.InitialPreloadAd();
    }

    // Success and failure go into one list, so a test sees their order and that a request was
    // answered just once.
    void Show() {
        _ads.ShowRewardedAd(
            [this] { _outcomes.emplace_back("success"); },
            [this](AdsFailedAction, int code, const std::string&) { _outcomes.push_back(std::to_string(code)); },
            "Test");
        _engine.Step(2);
    }

    // A card must be open, because the sheet found is dereferenced. Passing false leaves a
    // rewarded ad early, which is reported as -120.
    void CloseCard(bool watched) {
        Engine::Scenes::FindOfType<ServiceSheet>()->Close(watched);
        _engine.Step(2);
    }

    void Watch() {
        _engine.Wait(2);
        Show();
        CloseCard(true);
    }

    /// The events sent since the last call.
    std::vector<std::string> TakeSent() {
        std::vector<std::string> names;
        // The index outlives the call: after a call that returned two events, the next one starts
        // at index 2.
        for (; _eventsTaken < _attribution.Events().size(); ++_eventsTaken) {
            names.push_back(_attribution.Events()[_eventsTaken].Name);
        }
        return names;
    }

    // Gives a reference to the saved counter, so setting it to 9 makes the next watched ad the
    // tenth.
    int& WatchCount() { return _context.Data->Common.Ads.RewardedAdsWatchCount; }

    // The order of these members matters, since later ones are built from earlier ones: _analytics
    // takes _attribution, _callbacks takes _sdk and _mediation takes _callbacks.
    Platform::LocalAttributionService _attribution;
    AnalyticsEventManager _analytics{_context, _attribution, true};
    Platform::LocalAdMediation _sdk;
    MediationCallbacksManager _callbacks{_sdk};
    MediationAdManager _mediation{{.RewardedVideoAdId_Android = "r", .InterstitialVideoAdId_Android = "i"}, _callbacks};
    GameAdManager _ads;
    std::vector<std::string> _outcomes;
    std::size_t _eventsTaken = 0;
};

TEST_F(AdsTest, AWatchedAdSucceedsOnceAndTheNextIsLoaded) {
    std::vector<bool> states;
    _ads.CanShowAdStateChanged.Subscribe([&](bool can) { states.push_back(can); });
    Watch();
    EXPECT_FALSE(_ads.CanShowRewardedAd());
    _engine.Wait(2);
    _ads.SetAdsActive(false);
    _engine.Step();

    EXPECT_THAT(_outcomes, ElementsAre("success"));
    EXPECT_THAT(TakeSent(), ElementsAre("rv_start", "rv_finish"));
    // True when the first ad is loaded, false when it is shown, true when the next is loaded and
    // false when ads are switched off.
    EXPECT_THAT(states, ElementsAre(true, false, true, false));
    EXPECT_EQ(WatchCount(), 1);
    EXPECT_EQ(_ads.RewardedAdsWatchedCountDuringSession(), 1);
    EXPECT_EQ(_attribution.AdRevenues().size(), 1);
}

TEST_F(AdsTest, EveryFailureIsReportedAndReachesTheCaller) {
    Show();
    _engine.Wait(2);
    Show();
    CloseCard(false);
    _engine.Wait(2);
    _sdk.SetShowsFail(true);
    Show();
    _engine.Wait(2);

    // In turn: no ad was loaded yet, the card was closed unwatched, and the mediation failed to
    // show the ad.
    EXPECT_THAT(_outcomes, ElementsAre("-100", "-120", "-24"));
    // Only the second request opened a card, so only it has an rv_start before its rv_error.
    EXPECT_THAT(TakeSent(), ElementsAre("rv_error", "rv_start", "rv_error", "rv_error"));
    EXPECT_EQ(WatchCount(), 0);
    EXPECT_TRUE(_ads.CanShowAd());
}

TEST_F(AdsTest, AFailedLoadSparesTheAdOnScreenAndIsTriedAgainOnTheRealClock) {
    _engine.Wait(2);
    Show();
    _sdk.SetLoadsFail(true);
    // Loading directly on the mediation makes a failure arrive while the card is open; the viewer
    // must still get the reward.
    _sdk.Load(AdType::Rewarded, "r");
    _engine.Wait(1);
    CloseCard(true);
    EXPECT_THAT(_outcomes, ElementsAre("success"));

    _engine.Wait(1);
    _sdk.SetLoadsFail(false);
    // 2900 steps of 0.1 s make 290 s and 120 more make 302 s, so the retry falls between the two.
    // On a clock scaled by 10 it would have come after about 30 s of steps, and the first check
    // below would fail.
    Engine::Time::SetTimeScale(10);
    _engine.Step(2900, 0.1);
    EXPECT_FALSE(_ads.CanShowAd());
    _engine.Step(120, 0.1);
    EXPECT_TRUE(_ads.CanShowAd());
}

TEST_F(AdsTest, TheCardCountsDownAndIgnoresTheBackKey) {
    _engine.Wait(2);
    Show();
    const ServiceSheet& card = *Engine::Scenes::FindOfType<ServiceSheet>();
    Engine::Input::PostKey(Engine::Key::Back, true);
    _engine.Wait(4.8);
    // Stops here on failure, because a closed card would leave the reference above dangling.
    ASSERT_THAT(_outcomes, IsEmpty());
    EXPECT_FALSE(card.Part("ButtonConfirm").IsActiveSelf());
    // Brings the wait to about 5.2 s, when the countdown is over and the confirm button has
    // replaced the cancel button.
    _engine.Wait(0.4);
    EXPECT_TRUE(card.Part("ButtonConfirm").IsActiveSelf());
    EXPECT_FALSE(card.Part("ButtonCancel").IsActiveSelf());
}

TEST_F(AdsTest, MilestonesAreSentByBothReckoningsOfTheFirstDay) {
    _context.Data->Common.GameStatisticsData.FirstLaunchTimestampMs = Noon - 23 * Hour;
    WatchCount() = 9;
    Watch();
    // The tenth ad comes 23 hours after the first launch, within the first day by both reckonings,
    // so each milestone name is sent twice. The eleventh below sends none.
    EXPECT_THAT(TakeSent(), ElementsAre("rv_start", "rv_finish", "rv_10d0", "Rewarded_10", "Rewarded_10", "rv_10d0"));
    Watch();
    EXPECT_THAT(TakeSent(), ElementsAre("rv_start", "rv_finish"));

    // Now 24 hours have passed since the first launch. The reckoning by the clock drops its
    // rv_20d0, while the one by time spent in the game still sends it.
    Engine::Time::SimulateUtc(Noon + Hour);
    WatchCount() = 19;
    Watch();
    EXPECT_THAT(TakeSent(), ElementsAre("rv_start", "rv_finish", "rv_20d0", "Rewarded_20", "Rewarded_20"));
}

TEST_F(AdsTest, APlayerWithoutAdsIsRewardedAtOnce) {
    _context.Data->Common.Ads.NoAds = true;
    // No wait comes first, as no loaded ad is needed: the reward is given without a card and the
    // watch count stays as it was.
    Show();
    EXPECT_THAT(_outcomes, ElementsAre("success"));
    EXPECT_THAT(TakeSent(), ElementsAre("rewarded_get"));
    EXPECT_EQ(WatchCount(), 0);
}

TEST_F(AdsTest, NothingRunsAfterUninit) {
    _engine.Wait(2);
    Show();
    // The managers stop while the card is open, so neither closing it nor a later load may reach
    // them.
    _ads.UninitManager();
    _mediation.UninitManager();
    CloseCard(true);
    _sdk.Load(AdType::Rewarded, "r");
    _engine.Wait(2);
    EXPECT_THAT(_outcomes, IsEmpty());
    EXPECT_FALSE(_ads.CanShowAd());
}

TEST_F(AdsTest, AnInterstitialSucceedsByBeingClosedAndABannerReportsOnlyWhileItIsHeld) {
    // The variadic lambda accepts whatever arguments a callback passes, so one helper serves
    // callbacks of different signatures.
    const auto note = [this](const char* what) { return [this, what](auto&&...) { _outcomes.emplace_back(what); }; };
    const auto onSuccess = [this](bool clicked, auto&&...) {
        _outcomes.emplace_back(clicked ? "clicked" : "unclicked");
    };
    const auto show = [&](AdType type) {
        _mediation.ShowAd(onSuccess, note("fail"), note("start"), note("paid"), type);
    };
    _engine.Wait(2);
    // This request finds no interstitial ready and fails; after the wait the next one is shown.
    show(AdType::Interstitial);
    _engine.Wait(2);
    show(AdType::Interstitial);
    // The click is not reported by itself but is remembered until the card closes, then handed to
    // onSuccess. Closing with false still counts as success for an interstitial.
    _sdk.Callbacks(AdType::Interstitial).OnClicked.Invoke("i", {});
    CloseCard(false);
    // The exchange empties the list, so the banner's outcomes below start afresh.
    EXPECT_THAT(std::exchange(_outcomes, {}), ElementsAre("fail", "start", "paid", "clicked"));
    EXPECT_THROW(show(AdType::Banner), Engine::ArgumentException);

    _mediation.ShowBanner("Test", note("show"), note("click"), note("fail"), note("paid"));
    _engine.Step();
    // Once hidden, the banner no longer passes on clicks, so the click raised next adds nothing to
    // the outcomes.
    _mediation.HideBanner();
    _sdk.Callbacks(AdType::Banner).OnClicked.Invoke("", {});
    _engine.Step();
    EXPECT_THAT(_outcomes, ElementsAre("show", "paid"));
    EXPECT_FALSE(Engine::Scenes::FindByName("ServiceNotice"));
}

} // namespace
} // namespace AppSystems
