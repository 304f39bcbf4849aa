/*
 * Buys offers through the logic of a headless level and checks what they cost, what they give and
 * when they can be bought again. Tests edit the definitions first and then start the level;
 * restarts and reloads show what the saved profile carries over. The second fixture also plays the
 * store: its constructor binds a purchases manager and the logic that grants products, and the
 * tests feed results back through the listener.
 */
#include "core/coroutines/coroutine_manager.h"
#include "core/purchases/purchases_manager.h"
#include "core/purchases/static_purchases_manager.h"
#include "logic/economy_test.h"
#include "logic/game_events/game_event_trigger_processor.h"
#include "logic/global_levels/global_level_logic_manager.h"
#include "logic/offers/offers_logic_manager.h"
#include "logic/shop/purchases_logic_manager.h"
#include "logic/shop/shop_logic_manager.h"
#include "services/game_state/game_state_controller.h"
#include "support/log_recorder.h"
#include "support/scoped_variable.h"

namespace Testing {
namespace {

using namespace Definitions;
using namespace Game::FeaturesLogic;
using namespace std::chrono_literals;
using testing::ElementsAre;

class OffersTest : public EconomyTest {
protected:
    /// Free, repeatable and worth one gem, until the test says otherwise.
    OfferDef& Define(const std::string& id) {
        return Level.Defs().Offers.Offers[id] = {.Rewards = {Gems(1)}, .Consumable = true, .PlacementId = "Test"};
    }

    OffersLogicManager& Offers() const { return Get<OffersLogicManager>(); }
    OfferLogic& Offer(const std::string& id) const { return *Offers().Offers().at(id); }

    bool Buy(const std::string& id) {
        std::optional<bool> answer;
        Offer(id).Purchase([&](bool success) { answer = success; });
        // Throws if the callback has not run when Purchase() returns, so purchases through the
        // store, which answer later, cannot use this.
        return answer.value();
    }
};

// A balance of 59 pays the price of 30 once and leaves 29. The three gems are one each from
// Priced, Once and Ad; Odd must be refused and give nothing.
TEST_F(OffersTest, OnlyAPricePaidInFullIsRewarded) {
    Define("Priced").PriceType = OfferPriceType::Currency;
    Level.Defs().Offers.Offers.at("Priced").CurrencyPrice = {"Soft", 30};
    Define("Odd").PriceType = static_cast<OfferPriceType>(9);
    Define("Once").Consumable = false;
    Define("Ad").PriceType = OfferPriceType::Ad;
    Level.Start();
    Level.SetBalance(59);
    // Makes one purchase free, so IsAdPrice() is expected to hold again once Buy() has used the
    // attempt up.
    Offer("Ad").AddNoAdsAttempts(1);
    EXPECT_EQ(Offer("Ad").GetPriceType(), OfferPriceType::Free);
    EXPECT_TRUE(Buy("Priced") && Buy("Once") && Buy("Ad") && Offer("Ad").IsAdPrice());
    EXPECT_FALSE(Buy("Priced") || Buy("Once") || Buy("Odd"));
    Level.Restart();
    EXPECT_EQ(Level.Balance(), 29);
    EXPECT_EQ(Gems(), 3);
}

TEST_F(OffersTest, ACooldownOfMonthsHoldsTheOfferAndTheShopsMarker) {
    // Sixty days are 5,184,000,000 milliseconds, more than a signed 32-bit integer holds.
    Define("Gift").TimeBetweenConsumesSeconds = 60 * 86'400;
    Level.Defs().MainGame.Shop.ShopBlocks.push_back(
        Record<GridShopBlockDef>(&GridShopBlockDef::MinGlobalLevel, 2, &GridShopBlockDef::Offers,
                                 std::vector<SimpleOfferShopItemDef>{{"Gift"}}));
    Level.Start();
    const auto marked = [&] { return Get<ShopLogicManager>().CheckAnyShopOfferReady(); };
    EXPECT_FALSE(marked()) << "the block is hidden on this level";
    Get<GlobalLevelLogicManager>().CheatSetGlobalLevel(2);
    Level.ReloadLevel();
    EXPECT_TRUE(marked() && Buy("Gift"));
    // One second short of the cooldown. The refused attempt must not restart the wait, or the
    // purchase a second later would fail.
    LetPass(60 * 24h - 1s);
    EXPECT_FALSE(marked() || Buy("Gift"));
    LetPass(1s);
    EXPECT_TRUE(marked() && Buy("Gift"));
}

TEST_F(OffersTest, PurchasesRechargeAtTheNearestLocalTime) {
    // POSIX reverses the sign, so this zone is three hours ahead of UTC. The noon start is 15:00
    // here, and 21:00 comes first, six hours on; 9:00 is eighteen hours away.
    const ScopedVariable zone("TZ", "XXX-3");
    OfferDef& def = Define("Daily");
    def.IsRechargeable = true;
    def.ConsumesNumber = 2;
    def.RechargeTimeVariants = {{9, 0}, {21, 0}};
    Level.Start();
    Level.Step();
    EXPECT_TRUE(Buy("Daily") && Buy("Daily"));
    EXPECT_FALSE(Buy("Daily"));
    EXPECT_EQ(Offer("Daily").GetNextAvailableTime(), Core::FromUnixMilliseconds(HeadlessLevel::StartTimeMs) + 6h);
    LetPass(6h);
    Level.Step();
    EXPECT_TRUE(Buy("Daily") && Buy("Daily"));
}

// Both live 24 hours, 23 before the restart and one after it, so the start of the lifetime has to
// be saved. Bought left the active list with its purchase and must not be reported as expired.
TEST_F(OffersTest, AOneTimeOfferEndsWithItsPurchaseOrItsLifetimeAcrossRestarts) {
    for (const char* id : {"Bought", "Missed"}) {
        OfferDef& def = Define(id);
        def.IsOneTimeOffer = def.HasLifetime = true;
        def.LifetimeSeconds = 86'400;
    }
    Level.Start();
    EXPECT_TRUE(Buy("Bought"));
    LetPass(23h);
    Level.Restart();
    EXPECT_THAT(Offers().ActiveTemporaryOffers(), ElementsAre(&Offer("Missed")));
    std::vector<std::string> expired;
    Offers().OnOfferExpired.Subscribe([&](const std::string& id) { expired.push_back(id); });
    LetPass(1h);
    Level.Step(2);
    EXPECT_THAT(expired, ElementsAre("Missed"));
    EXPECT_FALSE(Buy("Bought") || Buy("Missed"));
    Level.Restart();
    EXPECT_FALSE(Offers().IsOneTimeOfferReady("Missed"));
}

TEST_F(OffersTest, AnOfferWithAnUnlockTriggerStaysDisabledAndHarmsNoOther) {
    Define("Triggered").UnlockGameEventTrigger = Record<RankReachedGameEventTriggerDef>();
    Define("Later");
    // Created before the start, during which the message is logged.
    const LogRecorder log;
    Level.Start();
    EXPECT_EQ(log.Count("offer Triggered stays disabled"), 1);
    EXPECT_FALSE(Buy("Triggered"));
    EXPECT_TRUE(Buy("Later"));
}

/// No kind of trigger has a processor in the game yet.
struct RankProcessor : GameEventTriggerProcessorBase<RankReachedGameEventTriggerDef> {
    using GameEventTriggerProcessorBase::GameEventTriggerProcessorBase;

    bool IsTriggerReached() const override { return _triggerDef.Rank <= 1; }
    // The listener is registered through _subscriptions, so that Uninit() can end it; the last
    // case of the test below relies on this.
    void ListenTriggerReached() override {
        _subscriptions->ListenGameEvent(OnRankRaised, [this] { Fire(); });
    }

    Core::GameEvent<> OnRankRaised;
};

TEST_F(OffersTest, ATriggerFiresAtOnceWhenReachedAndOtherwiseWaitsUntilItIsEnded) {
    Level.Start();
    // Rank 1 is reached already, so RunProcessor() fires and the later event must not fire again.
    // Rank 2 fires on the event, unless Uninit() came first.
    for (const auto& [rank, ended, firings] : {std::tuple{1, false, 1}, {2, false, 1}, {2, true, 0}}) {
        RankReachedGameEventTriggerDef trigger;
        trigger.Rank = rank;
        int fired = 0;
        RankProcessor processor([&] { ++fired; }, trigger);
        processor.RunProcessor();
        EXPECT_EQ(processor.IsTriggered(), rank == 1);
        if (ended) {
            processor.Uninit();
        }
        processor.OnRankRaised.Invoke();
        EXPECT_EQ(fired, firings);
    }
}

/// The test plays the store's part by hand.
class StorePurchasesTest : public OffersTest, private Platform::IStore {
protected:
    // The level starts first because the coroutine manager is fetched from it. Both objects are
    // bound in the game scope before _logic.Init(), and the store reports itself ready last.
    StorePurchasesTest() {
        OfferDef& pack = Level.Defs().Offers.Offers.at(Pack);
        pack.Rewards = {Gems(80)};
        pack.Consumable = false;
        Level.Start();
        _purchases.emplace("Test", Get<Core::CoroutineManager>(), _listener);
        _purchases->InitManager();
        Core::DependencyScope::Game().Bind(&*_purchases);
        Core::DependencyScope::Game().Bind(&_logic);
        _logic.Init();
        _listener.OnInitialized();
    }

    Platform::Product Bought() const {
        // The receipt is JSON nested in strings: Payload holds a text with the field json, which
        // again holds a text with orderId. Each level adds a layer of escaping.
        return {.Definition = {.Id = Pack},
                .Metadata = {.LocalizedPrice = 0.99},
                .Receipt = R"({"Payload": "{\"json\": \"{\\\"orderId\\\": \\\"A-1\\\"}\"}"})"};
    }

    void Initialize(std::vector<Platform::ProductDefinition>, Platform::IStoreListener&) override {}
    const Platform::Product* FindProduct(const std::string&) const override { return nullptr; }
    // Leaves the purchase open; the test settles it later through OnPurchaseFailed() or
    // ProcessPurchase() on _listener.
    void InitiatePurchase(const std::string&) override {}
    void RestoreTransactions(std::function<void(bool)>) override {}
    void ConfirmPendingPurchase(const Platform::Product&) override {
        // Reads the stored profile, not the live one, at the moment of confirmation. A reward
        // granted but not yet saved would be missing here.
        const auto saved = Level.Profiles.Load();
        _savedAtConfirmation.emplace_back(saved->Common.Currencies.Currencies.at("Hard").Value,
                                          saved->Common.Offers.PurchasesAmount);
    }

    static constexpr const char* Pack = "GemPack_1";
    Core::StaticPurchasesManager _listener{*this};
    // Filled in the constructor body, once the level has started. Declared after _listener, which
    // it is given, so it is destroyed first.
    std::optional<Core::PurchasesManager> _purchases;
    PurchasesLogicManager _logic;
    /// The gems and the count of purchases in the saved profile.
    std::vector<std::pair<double, int>> _savedAtConfirmation;
};

// The first request is cancelled and answers false. The second is paid for while the level is
// uninstalled, so three steps confirm nothing; once the level is back, the 80 gems are saved, the
// store gets its confirmation and the waiting callback answers true.
TEST_F(StorePurchasesTest, APurchaseWaitsOutALevelReloadAndIsSavedBeforeItIsConfirmed) {
    std::vector<bool> answers;
    const auto ask = [&] {
        Offer(Pack).Purchase([&](bool success) { answers.push_back(success); });
        Level.Step(3);
    };
    ask();
    _listener.OnPurchaseFailed(Bought(), Platform::PurchaseFailureReason::UserCancelled);
    ask();
    Level.UninstallLevel();
    _listener.ProcessPurchase(Bought());
    Level.Step(3);
    EXPECT_TRUE(_savedAtConfirmation.empty());
    Level.InstallLevel();
    Level.Step();
    EXPECT_THAT(answers, ElementsAre(false, true));
    EXPECT_THAT(_savedAtConfirmation, ElementsAre(std::pair(80.0, 1)));
    EXPECT_THAT(Reported("af_purchase", "transaction_number"), ElementsAre("A-1"));
    EXPECT_THAT(Reported("af_purchase", "af_revenue"), ElementsAre("0.99"));
    EXPECT_THAT(Reported("unique_pu", "sku"), ElementsAre(Pack));
}

// The offers manager, initialised again, has not seen OnGameLoaded, so the product is held back
// until that event. The second delivery of the same non-consumable is confirmed too but grants
// nothing: gems stay at 80, the count at 1.
TEST_F(StorePurchasesTest, ARestoreWaitsForTheOffersAndCountsOnlyWhenItIsGranted) {
    Offers().UninitManager();
    Offers().InitManager();
    _listener.ProcessPurchase(Bought());
    Level.Step(3);
    EXPECT_TRUE(_savedAtConfirmation.empty());
    Get<AppSystems::IGameStateController>().OnGameLoaded.Invoke();
    Level.Step();
    _listener.ProcessPurchase(Bought());
    Level.Step();
    EXPECT_THAT(_savedAtConfirmation, ElementsAre(std::pair(80.0, 1), std::pair(80.0, 1)));
    EXPECT_THAT(Reported("af_purchase", "purchase_count"), ElementsAre("1"));
}

TEST(StoreReceipt, AMalformedOneHasNoOrderId) {
    // The receipts break at different depths: among them are an array in place of the object, a
    // Payload that is a number, one that does not parse, and an inner json that is just 7.
    for (const char* receipt :
         {"", "[]", R"({"Payload": 5})", R"({"Payload": "{"})", R"({"Payload": "{\"json\": \"7\"}"})"}) {
        EXPECT_EQ(PurchasesLogicManager::ReadOrderId(receipt), "") << receipt;
    }
}

} // namespace
} // namespace Testing
