#include "brevanto/app_knowledge.h"
#include "brevanto/events/event_factory.h"
#include "engine/base/time.h"
#include "engine/system/preferences.h"
#include "platform/attribution/local_attribution_service.h"
#include "support/test_engine.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace Brevanto {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* Defaults = "generated_at brev_id session_id appsflyer_id bundle_id level_number platform";
constexpr const char* Device =
    "device_name platform store bundle_id bundle_version appsflyer_id idfa idfv app_id device_language brev_id";

/// The keys in their order, with the default set written as one word.
std::string Keys(const EventData& event) {
    std::string keys;
    const Json object = Json::parse(event.ToJson());
    for (const auto& member : object.items()) {
        keys += (keys.empty() ? "" : " ") + member.key();
    }
    const std::size_t defaults = keys.find(Defaults);
    return defaults == std::string::npos ? keys : keys.replace(defaults, std::string_view(Defaults).size(), "*");
}

struct CatalogueTest : testing::Test, Testing::TestEngine {
    CatalogueTest() {
        Engine::Time::SimulateUtc(1'894'017'600'000);
        Knowledge.SetBrevantoAndSessionIds("device-1", "n", "s");
    }

    Platform::LocalAttributionService Attribution;
    AppKnowledge Knowledge{{.ApplicationBundleId = "app"}, {"org.example.app", "1.2"}, "", Attribution};
    EventFactory Factory{Knowledge};
};

TEST_F(CatalogueTest, EveryEventHasItsKeysInTheirOrder) {
    const AdDetails ad{.Placement = {"Shop", EventPlacementType::LimitedTimeEvent}, .Network = "net", .AdId = "a1"};
    const PurchaseDetails purchase{"USD", 0.99, "gems", "store.gems", "t1", "", "group"};
    const std::pair<EventData, std::string> cases[] = {
        {Factory.GetSessionStartEvent(100, 50, 5), "launch * hard_currency soft_currency store"},
        {Factory.GetLevelEvent("One", 5, false), "level * level_name level_end"},
        {Factory.GetCurrencyGetEvent({"Cook"}, {EventCurrencyType::Hard, "Hard", 1.5, 3}),
         "currency_get * placement_name placement_type currency_type currency_name currency_value currency_total"},
        {Factory.GetCurrencySpendEvent({"Cook"}, {EventCurrencyType::Soft, "Soft", 1, 3}, "hat"),
         "currency_spend * placement_name placement_type currency_type currency_name currency_value currency_total "
         "item"},
        {Factory.GetAdShowEvent(ad), "offer_iaa * status placement_name placement_type ad_format not_available"},
        {Factory.GetAdClickEvent(ad), "offer_iaa * status placement_name placement_type ad_format not_available"},
        {Factory.GetAdStartEvent(ad),
         "offer_iaa * status placement_name placement_type ad_format network ad_id not_available"},
        {Factory.GetAdFinishEvent(ad), "offer_iaa * status placement_name placement_type ad_format network ad_id"},
        {Factory.GetPurchaseEvent(purchase, {"Shop"}),
         "purchase * currency revenue sku product_id transaction_id sku_group store_order_id placement_name "
         "placement_type"},
        {Factory.GetCustomEvent("unique_pu", "", {{"sku", "gems"}, {"productID", "store.gems"}}),
         "custom event_type event_subtype * sku productID"},
        {Factory.GetHeartBeatEvent(), "heart_beat *"},
        {Factory.GetQuestEvent(QuestProgress::Start, 3, "Q", QuestType::Main),
         "quest * quest_number status quest_name quest_type"},
        {Factory.GetOfferEvent(OfferStatus::Show, "o", "", "g", {"Lobby"}),
         "offer * offer_id status sku sku_group placement_name placement_type"},
        {Factory.GetConfigCalverEvent(""), "config calver default_blocks_hash * config_type"},
        {Factory.GetInstallEvent({}), "install * scenic_install_name af_ad af_ad_id campaign"},
        {Factory.GetFocusEvent(FocusReason::FocusOut, UtcNow(), UtcNow()),
         "focus * reason start_focus end_focus fg_time"},
        {Factory.GetUniquePuEvent("gems", "store.gems", "g"), "unique_pu * sku product_id sku_group"},
        {Factory.GetTutorialStepEvent("first", 1), "tutorial * step_name step"},
        {Factory.GetTutorialFinishEvent(), "tutorial_finish *"},
        {Factory.GetRewardedVideoEvent("p", "e", 3, "net"), "rv_error * placement errorId errorCode network"},
    };
    for (const auto& [event, keys] : cases) {
        const std::string name = event.Get("event_name").Text();
        EXPECT_EQ(Keys(event), "event_name event_uuid " + keys.substr(name.size() + 1)) << name;
    }

    EXPECT_EQ(Keys(Factory.GetStartEvent()), std::string(Device) + " scenic_id");
    EXPECT_EQ(Keys(Factory.GetLocalStartEvent()), std::string(Device) + " session_id generated_at scenic_id");
    EXPECT_EQ(Keys(Factory.GetConfigEvent(AttributionInfo{"banner"})),
              "app_id brev_id bundle_version appsflyer_id platform session_id tz device_language device_name af_ad "
              "af_ad_id campaign");
}

TEST_F(CatalogueTest, ValuesTakeTheirWireForms) {
    const AdDetails ad{.Placement = {"Shop", EventPlacementType::LimitedTimeEvent}, .IsAvailable = false};
    const Json window = Json::parse(Factory.GetAdConfirmationWindowEvent(ad).ToJson());
    EXPECT_EQ(window["status"], "click");
    EXPECT_EQ(window["placement_type"], "LTE");
    EXPECT_EQ(window["ad_format"], "reward");
    EXPECT_EQ(window["not_available"], true);

    const Json quest = Json::parse(Factory.GetQuestEvent(QuestProgress::Complete, 3, "Q", QuestType::Daily).ToJson());
    EXPECT_EQ(quest["status"], "complete");
    EXPECT_EQ(quest["quest_type"], "Daily");
    const Json offer = Json::parse(Factory.GetOfferEvent(OfferStatus::Purch, "o", "", "g", {"Lobby"}).ToJson());
    EXPECT_EQ(offer["status"], "purch");
    EXPECT_EQ(offer["sku"], "o");

    Knowledge.ConfigLoadType = ConfigLoadType::Reuse;
    EXPECT_EQ(Json::parse(Factory.GetConfigCalverEvent("").ToJson())["config_type"], "reuse_downloaded");
    Knowledge.IsDefaultConfig = true;
    EXPECT_EQ(Json::parse(Factory.GetConfigCalverEvent("").ToJson())["calver"], "default_1.2");

    const DateTime later = UtcNow();
    const Json focus =
        Json::parse(Factory.GetFocusEvent(FocusReason::FocusIn, later + std::chrono::seconds(30), later).ToJson());
    EXPECT_EQ(focus["fg_time"], 30.0);

    EXPECT_THROW(Factory.GetAdShowEvent({.Format = static_cast<EventAdFormat>(3)}), std::out_of_range);
    EXPECT_THROW(Factory.GetCurrencyGetEvent({}, {static_cast<EventCurrencyType>(2), "x", 1, 1}), std::out_of_range);
}

TEST_F(CatalogueTest, TheEndOfALevelMovesTheSdkToTheNext) {
    const Json event = Json::parse(Factory.GetLevelEvent("Five", 5, true).ToJson());
    EXPECT_EQ(event["level_number"], 5);
    EXPECT_EQ(event["level_end"], true);
    EXPECT_EQ(Knowledge.LevelNumber(), 6);
    EXPECT_EQ(Engine::Preferences::GetInt("BrevantoSDK_LastSavedLevel"), 6);
}

TEST_F(CatalogueTest, SendingStampsEachAttemptAndFillsMissingIds) {
    EventData event(Values{{"event_uuid", "u"}, {"session_id", ""}, {"attempt_number", 2}});
    event.CollectAttemptNumber().SetSessionIdIfNull("s").SetBrevantoIdIfNull(std::nullopt).CollectSentAt();
    EXPECT_EQ(event.ToJson(), R"({"event_uuid":"u","session_id":"s","attempt_number":3,"brev_id":null,)"
                              R"("sent_at":"2030-01-07T12:00:00.0000000Z"})");
    EXPECT_EQ(EventData(Values{{"a", "x y"}, {"b", 1}, {"c", std::nullopt}}).ToGetQuery(), "?a=x%20y&b=1&c=");
}

} // namespace
} // namespace Brevanto
