/*
 * Checks what AnalyticsEventManager hands to the attribution service: event names, parameters with
 * their order and text form, and which events are held back. A test sets the saved game data,
 * calls a Track method and reads the recorded events through SentNames or LastValues. The common
 * parameters are taken from that data when an event is sent, so the data has to be set first. The
 * last test needs no fixture, as it only turns quest triggers into names.
 */
#include "definitions/definitions_holder.h"
#include "platform/attribution/local_attribution_service.h"
#include "platform/store/store.h"
#include "services/analytics/analytics_event_manager.h"
#include "services/analytics/quest_analytics_name.h"
#include "services/services_fixture.h"

namespace AppSystems {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Pair;

class AnalyticsTest : public Testing::ServicesTest {
protected:
    AnalyticsTest() {
        auto defs = std::make_shared<Definitions::DefinitionsHolder>();
        // Puts Village at index 1, which is why events report level_number 1 with level_name
        // Village.
        defs->MainGame.GlobalLevels.GlobalLevelsOrder = {"", "Village"};
        _context.Defs = defs;
    }

    std::vector<std::string> SentNames() const {
        std::vector<std::string> names;
        for (const auto& event : _attribution.Events()) {
            names.push_back(event.Name);
        }
        return names;
    }

    // Needs at least one sent event, because back is undefined on an empty list.
    const Platform::AttributionValues& LastValues() const { return _attribution.Events().back().Values; }

    Platform::LocalAttributionService _attribution;
    // The last argument switches real sending on; with false, events go only to the log.
    AnalyticsEventManager _analytics{_context, _attribution, true};
};

TEST_F(AnalyticsTest, AnEventCarriesItsOwnParametersAndThenTheCommonOnes) {
    // Sent as 61, since the time is cut down to whole seconds and not rounded.
    _context.Data->Common.Time.TotalTimeInGameMs = 61'999;
    _context.Data->Main.CurrentLevel->ReputationLevel.ReputationLevel = 4;
    _analytics.TrackCurrencySpend("Hard", 2.5, 1000, "Shop", "Skip");
    // The first seven pairs belong to this event, placement_type included. The five from
    // session_id on are common to the events tested here. ElementsAre compares the order as well
    // as the content.
    EXPECT_THAT(LastValues(),
                ElementsAre(Pair("currency_type", "Hard"), Pair("currency_name", "Hard"), Pair("placement", "Shop"),
                            Pair("value", "2.5"), Pair("total", "1000"), Pair("item", "Skip"),
                            Pair("placement_type", "main"), Pair("session_id", testing::MatchesRegex("[0-9a-f]{64}")),
                            Pair("level_number", "1"), Pair("level_name", "Village"), Pair("fame_level", "4"),
                            Pair("time", "61")));
}

TEST_F(AnalyticsTest, EachEventNamesItsOwnParametersInItsOwnOrder) {
    // The quest is built from a trigger with default values, which yields the name
    // unlock_transport_Truck_0 expected below.
    const Definitions::IQuestDef quest{std::make_shared<Definitions::UnlockTransportQuestTriggerDef>()};
    Platform::Product product;
    product.Definition.StoreSpecificId = "gems_1";
    product.Metadata.LocalizedPrice = 0.99;
    product.Metadata.IsoCurrencyCode = "EUR";
    product.TransactionId = "T-7";
    Definitions::OfferDef offer;
    offer.SkuGroup = "Gems";

    using Parameters = std::vector<std::pair<std::string, std::string>>;
    // Pairs each call with just the parameters of its own. They are kept as a list of pairs
    // because a map would lose the order under test.
    const std::pair<std::function<void()>, Parameters> cases[] = {
        {[&] { _analytics.TrackManagerCardGet("Chef", 3, 7, "LootBox"); },
         {{"character_name", "Chef"},
          {"value", "3"},
          {"total", "7"},
          {"placement", "LootBox"},
          {"placement_type", "main"}}},
        {[&] { _analytics.TrackCharacterUpgrade("Chef", 4); }, {{"character_name", "Chef"}, {"character_level", "4"}}},
        {[&] { _analytics.TrackSoftTutorialProcess("Hints", 2, "Point"); },
         {{"tutorial_name", "Hints"}, {"step", "2"}, {"step_name", "Point"}}},
        {[&] { _analytics.TrackRewardedAdFail("Soft", AdsFailedAction::Display, 3, "local"); },
         {{"placement", "Soft"}, {"error_type", "Display"}, {"error_code", "3"}, {"network", "local"}}},
        {[&] { _analytics.TrackAfPurchase("GPA.1", 2, product, "GemPack_1", offer); },
         {{"af_currency", "EUR"},
          {"af_revenue", "0.99"},
          {"product_id", "gems_1"},
          {"sku", "GemPack_1"},
          {"sku_group", "Gems"},
          {"transaction_id", "T-7"},
          {"transaction_number", "GPA.1"},
          {"purchase_count", "2"}}},
        {[&] {
             // The quest's name is not passed in but worked out from its trigger.
             _analytics.TrackQuest(5, quest, "start", "daily", Brevanto::QuestProgress::Start,
                                   Brevanto::QuestType::Daily);
         },
         {{"quest_number", "5"},
          {"status", "start"},
          {"quest_type", "daily"},
          {"quest_name", "unlock_transport_Truck_0"}}},
        {[&] {
             // The status is sent as the enumerator's name, Purch, whereas the placement type
             // becomes lower-case main. The Shop argument does not appear among the parameters.
             _analytics.TrackOfferEvent(Brevanto::OfferStatus::Purch, "GemPack_1", "gems_1", "Gems", "Shop",
                                        Brevanto::EventPlacementType::Main);
         },
         {{"status", "Purch"},
          {"offer_id", "GemPack_1"},
          {"sku", "gems_1"},
          {"sku_group", "Gems"},
          {"placement_type", "main"}}},
    };
    for (const auto& [send, own] : cases) {
        send();
        SCOPED_TRACE(_attribution.Events().back().Name);
        const auto& values = LastValues();
        // The character upgrade has 2 parameters of its own, so it must carry 7 in all, with
        // session_id at index 2. The size is asserted first because the iterators below would
        // otherwise run past the end.
        ASSERT_EQ(values.size(), own.size() + 5);
        EXPECT_EQ(Parameters(values.begin(), std::next(values.begin(), std::ssize(own))), own);
        EXPECT_EQ(std::next(values.begin(), std::ssize(own))->first, "session_id");
    }
}

TEST_F(AnalyticsTest, ASessionStartsWithItsBalancesAndLoadTime) {
    // The load time is rounded to two places and loses a leading zero: 0.85 becomes .85 and 12.345
    // becomes 12.35. The balances keep theirs, so 0.5 becomes 0.50.
    for (const auto& [seconds, text] : {std::pair{0.85f, ".85"}, {12.345f, "12.35"}, {10.0f, "10.00"}}) {
        _analytics.TrackSessionStart(0.5, 1234.5, seconds);
        EXPECT_THAT(LastValues(), testing::IsSupersetOf({Pair("hard_currency", "0.50"),
                                                         Pair("soft_currency", "1234.50"), Pair("load_time", text)}));
    }
}

TEST_F(AnalyticsTest, SoftCurrencyAndMuseumGainsStayAwayFromAttribution) {
    for (const char* currency : {"Soft", "MuseumCoin", "ManagerUpgrade"}) {
        _analytics.TrackCurrencyGet(currency, 1, 1, "Here");
        _analytics.TrackCurrencySpend(currency, 1, 0, "Here", "Thing");
    }
    // Soft sends nothing, MuseumCoin sends only its spending, and ManagerUpgrade sends both, which
    // makes three events out of six calls.
    EXPECT_THAT(SentNames(), ElementsAre("currencyspend", "currencyget", "currencyspend"));
}

TEST_F(AnalyticsTest, AdMilestonesHaveAnExtraEventOnTheFirstDay) {
    _analytics.TrackRewardedAdSuccess(19, "Soft", "", "");
    _analytics.TrackRewardedAdSuccess(20, "Soft", "", "");
    // A full day of time in the game ends the first day, so the thirtieth ad gets Rewarded_30 but
    // no rv_30d0.
    _context.Data->Common.Time.TotalTimeInGameMs = 24 * Hour;
    _analytics.TrackRewardedAdSuccess(30, "Soft", "", "");
    EXPECT_THROW(_analytics.TrackRewardedAdSuccess(31, "", "", ""), Engine::ArgumentException);
    // The 19th ad is no milestone and sends only rv_finish, while the 20th adds two events. The
    // call that throws leaves no event behind.
    EXPECT_THAT(SentNames(),
                ElementsAre("rv_finish", "rv_finish", "rv_20d0", "Rewarded_20", "rv_finish", "Rewarded_30"));
}

TEST_F(AnalyticsTest, WithSendingOffEventsOnlyReachTheLogButRevenueIsReported) {
    // Shares the attribution service with _analytics, so anything it did send would show up in the
    // same list.
    AnalyticsEventManager silent(_context, _attribution, false);
    silent.TrackRewardedAdFail("Soft", AdsFailedAction::Canceled, 3, "local");
    // Revenue is passed on even with sending switched off, but it is kept apart from the events.
    silent.TrackRewardedAdRevenuePaid("Network", "unit", "Rewarded", 0.01);
    EXPECT_TRUE(_attribution.Events().empty());
    EXPECT_EQ(_log.Count("Event rv_error (real event sending disabled in this build) with content: \n"
                         "placement => Soft\nerror_type => Canceled\n"),
              1);
    // Asserted because the next line reads the first entry.
    ASSERT_EQ(_attribution.AdRevenues().size(), 1u);
    EXPECT_THAT(_attribution.AdRevenues()[0].Parameters, Contains(Pair("ad_unit_name", "unit")));
}

TEST(QuestAnalyticsName, SpellsOutIdsAndEnumerations) {
    Definitions::UpgradeProductionPointStatQuestTriggerDef stat;
    stat.ProductionPointId = "Rice";
    stat.Stat = Definitions::ProductionPointStat::StorageCapacity;
    EXPECT_EQ(GetQuestNameForAnalytics(stat), "upgrade_production_point_Rice_UpgradesCount_StorageCapacity");
    // The flag wins over the id: Rice is still set, yet the name says any.
    stat.AnyProductionPoint = true;
    EXPECT_EQ(GetQuestNameForAnalytics(stat), "upgrade_production_point_any_UpgradesCount_StorageCapacity");
    // Default values are spelt out too, giving Truck and 0.
    EXPECT_EQ(GetQuestNameForAnalytics(Definitions::UnlockTransportQuestTriggerDef()), "unlock_transport_Truck_0");
}

} // namespace
} // namespace AppSystems
