#include "definitions/definitions_holder.h"
#include "platform/attribution/local_attribution_service.h"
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

    const Platform::AttributionValues& LastValues() const { return _attribution.Events().back().Values; }

    Platform::LocalAttributionService _attribution;
    AnalyticsEventManager _analytics{_context, _attribution, true};
};

TEST_F(AnalyticsTest, AnEventCarriesItsOwnParametersAndThenTheCommonOnes) {
    _context.Data->Common.Time.TotalTimeInGameMs = 61'999;
    _context.Data->Main.CurrentLevel->ReputationLevel.ReputationLevel = 4;
    _analytics.TrackCurrencySpend("Hard", 2.5, 1000, "Shop", "Skip");
    EXPECT_THAT(LastValues(),
                ElementsAre(Pair("currency_type", "Hard"), Pair("currency_name", "Hard"), Pair("placement", "Shop"),
                            Pair("value", "2.5"), Pair("total", "1000"), Pair("item", "Skip"),
                            Pair("placement_type", "main"), Pair("session_id", testing::MatchesRegex("[0-9a-f]{64}")),
                            Pair("level_number", "1"), Pair("level_name", "Village"), Pair("fame_level", "4"),
                            Pair("time", "61")));
}

TEST_F(AnalyticsTest, ASessionStartsWithItsBalancesAndLoadTime) {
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
    EXPECT_THAT(SentNames(), ElementsAre("currencyspend", "currencyget", "currencyspend"));
}

TEST_F(AnalyticsTest, AdMilestonesHaveAnExtraEventOnTheFirstDay) {
    _analytics.TrackRewardedAdSuccess(19, "Soft", "", "");
    _analytics.TrackRewardedAdSuccess(20, "Soft", "", "");
    _context.Data->Common.Time.TotalTimeInGameMs = 24 * Hour;
    _analytics.TrackRewardedAdSuccess(30, "Soft", "", "");
    EXPECT_THROW(_analytics.TrackRewardedAdSuccess(31, "", "", ""), Engine::ArgumentException);
    EXPECT_THAT(SentNames(),
                ElementsAre("rv_finish", "rv_finish", "rv_20d0", "Rewarded_20", "rv_finish", "Rewarded_30"));
}

TEST_F(AnalyticsTest, WithSendingOffEventsOnlyReachTheLogButRevenueIsReported) {
    AnalyticsEventManager silent(_context, _attribution, false);
    silent.TrackRewardedAdFail("Soft", AdsFailedAction::Canceled, 3, "local");
    silent.TrackRewardedAdRevenuePaid("Network", "unit", "Rewarded", 0.01);
    EXPECT_TRUE(_attribution.Events().empty());
    EXPECT_EQ(_log.Count("Event rv_error (real event sending disabled in this build) with content: \n"
                         "placement => Soft\nerror_type => Canceled\n"),
              1);
    ASSERT_EQ(_attribution.AdRevenues().size(), 1u);
    EXPECT_THAT(_attribution.AdRevenues()[0].Parameters, Contains(Pair("ad_unit_name", "unit")));
}

TEST(QuestAnalyticsName, SpellsOutIdsAndEnumerations) {
    Definitions::UpgradeProductionPointStatQuestTriggerDef stat;
    stat.ProductionPointId = "Rice";
    stat.Stat = Definitions::ProductionPointStat::StorageCapacity;
    EXPECT_EQ(GetQuestNameForAnalytics(stat), "upgrade_production_point_Rice_UpgradesCount_StorageCapacity");
    stat.AnyProductionPoint = true;
    EXPECT_EQ(GetQuestNameForAnalytics(stat), "upgrade_production_point_any_UpgradesCount_StorageCapacity");
    EXPECT_EQ(GetQuestNameForAnalytics(Definitions::UnlockTransportQuestTriggerDef()), "unlock_transport_Truck_0");
}

} // namespace
} // namespace AppSystems
