#include "brevanto/brevanto_sdk_root.h"
#include "brevanto/network/workers.h"
#include "brevanto/publisher_service.h"
#include "brevanto/tools/force_app_updater.h"
#include "brevanto/tools/segmentation.h"
#include "engine/base/files.h"
#include "engine/base/time.h"
#include "engine/system/preferences.h"
#include "engine/system/web_request.h"
#include "platform/attribution/local_attribution_service.h"
#include "support/log_recorder.h"
#include "support/scoped_variable.h"
#include "support/test_certificate.h"
#include "support/test_engine.h"

#include <boost/multiprecision/cpp_int.hpp>
#include <gmock/gmock.h>

namespace Brevanto {
namespace {

using Service = Testing::PublisherService<>;
using Json = Service::Json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

constexpr const char* Unreachable = "http://127.0.0.1:1";

std::string Keys(const Json& object) {
    std::string keys;
    for (const auto& member : object.items()) {
        keys += member.key() + " ";
    }
    return keys;
}

Service::Interference Answering(std::string pathEnding, int status, std::string body) {
    return [=](const httplib::Request& request, httplib::Response& response) {
        if (request.path.ends_with(pathEnding)) {
            response.status = status;
            response.body = body;
        }
        return request.path.ends_with(pathEnding);
    };
}

std::vector<int> Numbers(const std::vector<Json>& events) {
    std::vector<int> found;
    std::ranges::transform(events, std::back_inserter(found), [](const Json& event) { return event["number"]; });
    return found;
}

/// Times out every batch until it is told to accept them.
class TimingOutSender final : public ISender {
public:
    Engine::Routine SendAsync(EventList /*events*/, SendCallbacks /*callbacks*/) override {
        Sends.push_back(UtcNow());
        if (Accept) {
            OnSuccessfulSend.Invoke({});
        } else {
            OnTimeout.Invoke();
        }
        co_return;
    }

    std::vector<DateTime> Sends;
    bool Accept = false;
};

struct SdkTest : testing::Test, Testing::TestEngine {
    SdkTest() {
        Engine::Log::SetPrinting(false);
        Engine::Time::SimulateUtc(1'894'017'600'123);
        Settings.ApplicationSecretProd = Service::Secret;
        Settings.ApplicationBundleId = "app";
        Settings.EventService.Primary = Settings.ConfigService.Primary = Primary.Address;
    }

    /// Requests finish within the step in which they are made, so only the SDK's own waits take game time.
    void Run(double seconds) {
        for (int step = 0; step < seconds * 10; ++step) {
            Step(1, 0.1);
            while (Engine::WebRequest::AnyOpen()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                Step(1, 0);
            }
        }
    }

    void Quit() {
        if (Root) {
            Root->Stop();
            Root.reset();
        }
    }

    void Launch() {
        Quit();
        Root.emplace(SdkOptions{.Settings = Settings, .Application = {"org.example.app", "1.2"}}, Attribution);
        Root->Start(false, true);
        Run(3);
    }

    void TrackNumbered(int count) {
        for (int number = 0; number < count; ++number) {
            Root->TrackCustomEvent("numbered", {{"number", number}}, "");
        }
    }

    static std::filesystem::path StashFile() { return Engine::Files::DataFolder() / "_eventStash"; }
    static Json Stash() { return Json::parse(Engine::Files::Read(StashFile())); }

    Testing::LogRecorder Log;
    Service Primary;
    BrevantoSDKSettings Settings;
    Platform::LocalAttributionService Attribution;
    std::optional<BrevantoSdkRoot> Root;
};

TEST_F(SdkTest, EventsArriveInTheWireFormat) {
    Attribution.SetConversionData(R"({"af_ad": "banner", "campaign": 7})");
    Launch();
    Root->TrackLevel("Caf\u00e9", 5, true);
    Root->TrackCurrencySpend({"Cook"}, {EventCurrencyType::Soft, "Soft", -0.9, boost::multiprecision::cpp_int(1) << 70},
                             "hat");
    const std::string receipt = Json{{"Payload", Json{{"json", R"({"orderId":"GPA.1"})"}}.dump()}}.dump();
    Root->TrackPurchase({"USD", 0.99, "gems", "store.gems", "t1", receipt}, {"Shop"});
    Root->TrackPurchase({"USD", 0.99, "gems", "store.gems", "t2", "junk"}, {"Shop"});
    EXPECT_THROW(Root->TrackCustomEvent("clash", {{"session_id", 1}}, ""), Engine::ArgumentException);
    Run(1);

    EXPECT_EQ(
        Keys(Json::parse(Primary.Requests("start").at(0).body)),
        "device_name platform store bundle_id bundle_version appsflyer_id idfa idfv app_id device_language scenic_id ");
    const Json spend = Primary.Events("currency_spend").at(0);
    EXPECT_EQ(Keys(spend), "event_name event_uuid generated_at brev_id session_id appsflyer_id bundle_id level_number "
                           "platform placement_name placement_type currency_type currency_name currency_value "
                           "currency_total item attempt_number sent_at ");
    EXPECT_EQ(spend["generated_at"], "2030-01-07T12:00:03.1230000Z");
    EXPECT_EQ(spend["level_number"], 6);
    EXPECT_EQ(spend["currency_value"], "0");
    EXPECT_EQ(spend["currency_total"], "1180591620717411303424");
    EXPECT_THAT(Primary.Requests("events").back().body, testing::HasSubstr(R"("level_name":"Caf\u00e9")"));
    EXPECT_EQ(Primary.Events("purchase").at(0)["store_order_id"], "GPA.1");
    EXPECT_EQ(Primary.Events("purchase").at(1)["store_order_id"], nullptr);
    EXPECT_THAT(Primary.Events("custom"), SizeIs(1));
    EXPECT_EQ(Primary.Events("install").at(0)["af_ad"], "banner");
    EXPECT_EQ(Primary.Events("install").at(0)["campaign"], nullptr);
    EXPECT_EQ(Log.Count(Service::TokenOfSecret), 0);
}

TEST_F(SdkTest, EventsOfAnOfflineRunArriveInTheNextWithOneInstall) {
    Settings.EventService.Primary = Unreachable;
    Launch();
    ASSERT_TRUE(Root->IsInitialized());
    TrackNumbered(250);
    Run(6);

    Settings.EventService.Primary = Primary.Address;
    Launch();
    Run(20);
    Quit();
    const auto events = Primary.Events("custom");
    ASSERT_THAT(events, SizeIs(250));
    EXPECT_EQ(events[0]["brev_id"], "device-1");
    EXPECT_NE(events[0]["session_id"], "s&1");
    EXPECT_EQ(events[0]["attempt_number"], 1);
    EXPECT_THAT(Primary.Events("install"), SizeIs(1));
    EXPECT_EQ(Stash(), Json::array());
}

TEST_F(SdkTest, AnOfflineRunOnlyAnnouncesItselfUntilItIsRestarted) {
    Primary.Interfere(Answering("/", 503, ""));
    Launch();
    Primary.Interfere({});
    Run(20);
    EXPECT_THAT(Primary.Requests("start"), SizeIs(1));
    EXPECT_THAT(Primary.Requests("events"), SizeIs(0));

    Root->Restart();
    Run(3);
    EXPECT_THAT(Primary.Events("install"), SizeIs(1));
}

TEST_F(SdkTest, ARefusedEventIsDroppedAndTheRestGoToTheFallbackInSmallerBatches) {
    Service fallback;
    Settings.EventService.Fallback = fallback.Address;
    Settings.EventQueueSize = 10;
    Launch();
    Run(20);
    Primary.Interfere([](const httplib::Request& request, httplib::Response& response) {
        response.status = 400;
        response.body = Json{{"detail", "bad"}, {"event_uuids", {Json::parse(request.body)[3]["event_uuid"]}}}.dump();
        return true;
    });
    TrackNumbered(9);
    Root->TrackHeartBeat();
    Run(2);
    Primary.Interfere({});
    Run(30);

    const auto numbers = [](const std::vector<Json>& events) {
        std::vector<int> found;
        std::ranges::transform(events, std::back_inserter(found), [](const Json& event) { return event["number"]; });
        return found;
    };
    EXPECT_THAT(numbers(fallback.Events("custom")), ElementsAre(0, 1, 2, 4, 5));
    EXPECT_THAT(numbers(Primary.Events("custom")), ElementsAre(6, 7, 8));
    EXPECT_EQ(Log.Count("OnTimeout. New send interval: 45 seconds"), 1);
}

TEST_F(SdkTest, AChunkThatIsRefusedWholeLeavesTheStashAndGarbageRemovesNothing) {
    Primary.Interfere(Answering("events", 500, "{ not json"));
    Launch();
    Run(12);
    EXPECT_GT(Primary.Requests("events").size(), 2u);
    Runtime().SetPaused(true);
    Json ids = Json::array();
    for (const Json& event : Stash()) {
        ids.push_back(event["event_uuid"]);
    }
    ASSERT_THAT(ids, SizeIs(3));

    Primary.Interfere(Answering("events", 400, Json{{"event_uuids", ids}}.dump()));
    Run(6);
    Quit();
    EXPECT_EQ(Stash(), Json::array());
}

TEST_F(SdkTest, ARefusalIsReportedAndLoggedByTheAttemptAndByItsRetry) {
    AppKnowledge knowledge(Settings, {"org.example.app", "1.2"}, "", Attribution);
    auto sessions = std::make_unique<LocalSessionProvider>(knowledge);
    knowledge.SetBrevantoAndSessionIds("device-1", "n/1?", "s&1");
    Sender sender(knowledge, WebHelper(Primary.Address + "/", Token(Service::Secret), std::chrono::seconds(2)),
                  std::move(sessions));
    std::vector<std::string> refused;
    sender.OnInvalidEvents.Subscribe([&](const auto& ids) { std::ranges::copy(ids, std::back_inserter(refused)); });
    EventList events;
    for (int number = 0; number < 3; ++number) {
        events.push_back(std::make_shared<EventData>(
            Values{{"event_name", "custom"}, {"event_uuid", fmt::format("u{}", number)}, {"number", number}}));
    }
    bool refusedOnce = false;
    Primary.Interfere([&refusedOnce](const httplib::Request& request, httplib::Response& response) {
        if (!request.path.ends_with("events") || std::exchange(refusedOnce, true)) {
            return false;
        }
        response.status = 400;
        response.body = R"({"detail":"bad","event_uuids":["u1"]})";
        return true;
    });

    int completed = 0;
    Tasks tasks;
    tasks.Run(sender.SendAsync(events, {.OnStamped = [] {}, .OnComplete = [&completed] { ++completed; }}));
    Run(6);
    EXPECT_THAT(refused, ElementsAre("u1", "u1"));
    EXPECT_EQ(completed, 1);
    const auto delivered = Primary.Events("custom");
    EXPECT_THAT(Numbers(delivered), ElementsAre(0, 2));
    EXPECT_EQ(delivered.at(0)["attempt_number"], 1);

    std::vector<std::string> refusal;
    std::ranges::copy_if(Log.Lines, std::back_inserter(refusal),
                         [](const std::string& line) { return line.find(R"("detail":"bad")") != std::string::npos; });
    ASSERT_THAT(refusal, SizeIs(2));
    EXPECT_THAT(refusal[0], testing::StartsWith("[BrevantoSDK] HTTP status 400\n"));
    EXPECT_THAT(refusal[1], testing::StartsWith("[BrevantoSDK] Sender Exception: HTTP status 400\n"));
    EXPECT_THAT(refusal[1].substr(refusal[1].rfind(" \n")), HasSubstr("Brevanto::"));
}

TEST_F(SdkTest, TheConfigurationIsDownloadedThenReusedThenTakenFromItsCopy) {
    for (const auto expected : {ConfigLoadType::Downloaded, ConfigLoadType::Reuse, ConfigLoadType::Saved}) {
        if (expected == ConfigLoadType::Saved) {
            Primary.Interfere(Answering("config", 500, ""));
        }
        Launch();
        EXPECT_EQ(Root->AppKnowledge().ConfigLoadType, expected);
        EXPECT_EQ(Root->Config(), Service::Config);
        Run(16);
    }
    EXPECT_THAT(Primary.Requests("config"), SizeIs(5));
    EXPECT_EQ(Primary.Requests("config").at(1).get_header_value("CacheTag"),
              ConfigHashConverter::ConvertToMD5(Service::Config));
    EXPECT_EQ(Primary.Events("config").at(1)["config_type"], "reuse_downloaded");
    EXPECT_EQ(Primary.Events("config").at(2)["calver"], "2030.01");
}

TEST_F(SdkTest, AConfigurationThatCannotBeUsedSendsNoEvent) {
    for (const char* reply : {"reuse_current_config", "<html>"}) {
        Primary.Interfere(Answering("config", 200, reply));
        Launch();
        Run(16);
        EXPECT_EQ(Root->ConfigLoaded(), reply[0] == '<');
    }
    EXPECT_THAT(Primary.Events("config"), SizeIs(0));
}

TEST_F(SdkTest, AFailedConfigurationFallsBackAsItIsAllowedTo) {
    Service copy;
    Settings.ConfigService.Fallback = copy.Address;
    Launch();
    Primary.Interfere(Answering("config", 500, ""));
    copy.Interfere(Answering("config", 500, ""));
    const std::string builtIn = R"({"calver":"mine","blocks":[1, 2]})";

    const std::tuple<bool, bool, ConfigLoadType, std::string> cases[] = {
        {true, true, ConfigLoadType::Saved, Service::Config},
        {true, false, ConfigLoadType::Default, builtIn},
        {false, false, ConfigLoadType::None, ""}};
    for (const auto& [useDefault, useLastSaved, expected, config] : cases) {
        Quit();
        Root.emplace(SdkOptions{.Settings = Settings, .Application = {"org.example.app", "1.2"}}, Attribution);
        int failures = 0;
        Root->OnConfigFailedToLoad().Subscribe([&failures] { ++failures; });
        Root->Start(useDefault, useLastSaved, builtIn);
        Run(16);
        EXPECT_EQ(Root->AppKnowledge().ConfigLoadType, expected);
        EXPECT_EQ(Root->Config(), config);
        EXPECT_EQ(Root->ConfigLoaded(), expected != ConfigLoadType::None);
        EXPECT_EQ(Root->AppKnowledge().IsDefaultConfig, expected == ConfigLoadType::Default);
        EXPECT_EQ(failures, expected == ConfigLoadType::None ? 1 : 0);
    }
    EXPECT_THAT(Primary.Requests("config"), SizeIs(1 + 3 * 3));
    EXPECT_THAT(copy.Requests("config"), SizeIs(3 * 3));
    EXPECT_EQ(Engine::Files::Read(Engine::Files::DataFolder() / "config_save.txt"), Service::Config);
    const auto events = Primary.Events("config");
    ASSERT_THAT(events, SizeIs(3));
    EXPECT_EQ(events[2]["calver"], "default_1.2");
    EXPECT_EQ(events[2]["config_type"], "default");
    EXPECT_EQ(events[2]["default_blocks_hash"], *ConfigHashConverter::ConvertConfigToMD5("[1,2]"));
}

TEST_F(SdkTest, TheConfigurationWaitsForAttributionUnlessTheLayerIsDeviceOrTheInstallIsOld) {
    Attribution.SetConversionData(R"({"af_ad": "banner"})");
    Launch();
    Attribution.SetConversionFailure("none this time");
    std::vector<Engine::LogType> unreadable;
    const Engine::Lifetime lifetime;
    Engine::Log::OnMessage().Subscribe(lifetime.GetToken(), [&](const std::string& text, auto&, auto type) {
        if (text.find("the config info") != std::string::npos) {
            unreadable.push_back(type);
        }
    });

    // A reply that cannot be read leaves the layer at attribution.
    const std::tuple<const char*, int, bool> cases[] = {{R"({"layer": "device"})", 1, false},
                                                        {R"({"layer": "attribution"})", 2, true},
                                                        {"<html>", 3, true},
                                                        {R"({"layer": "attribution"})", 4, false}};
    for (const auto& [layer, runsBefore, waits] : cases) {
        Primary.Interfere(Answering("config_info", 200, layer));
        Quit();
        Engine::Preferences::SetInt(Constants::ApplicationRunCountKey, runsBefore);
        const std::size_t requested = Primary.Requests("config").size();
        Root.emplace(SdkOptions{.Settings = Settings, .Application = {"org.example.app", "1.2"}}, Attribution);
        // As in the game, the layer is asked for while the application loads, before the start.
        Run(0.5);
        Root->Start(false, true);
        Run(19);
        EXPECT_EQ(Primary.Requests("config").size() - requested, waits ? 0 : 1) << layer << " " << runsBefore;
        Run(2);
        ASSERT_EQ(Primary.Requests("config").size() - requested, 1);
        EXPECT_FALSE(Root->IsAttributionReceived());
        EXPECT_EQ(Primary.Requests("config").back().get_param_value("af_ad"), "banner");
    }
    EXPECT_THAT(unreadable, ElementsAre(Engine::LogType::Error));
}

TEST_F(SdkTest, ARefusedTokenIsTriedAgainAtTheSameAddressAndSize) {
    Service fallback;
    Settings.EventService.Fallback = fallback.Address;
    Launch();
    Run(20);
    Primary.Interfere(Answering("events", 401, ""));
    TrackNumbered(3);
    Root->TrackHeartBeat();
    Run(12);
    EXPECT_THAT(Primary.Requests("events"), SizeIs(testing::Ge(2)));
    Primary.Interfere({});
    Run(6);

    EXPECT_THAT(Primary.Events("custom"), SizeIs(3));
    EXPECT_THAT(fallback.Requests("events"), SizeIs(0));
    EXPECT_EQ(Log.Count("New send interval"), 0);
}

TEST_F(SdkTest, ASilentServiceHoldsTheStartForLessThanTenSeconds) {
    Primary.Silent = true;
    Settings.EventService.Fallback = Primary.Address;
    Root.emplace(SdkOptions{.Settings = Settings}, Attribution);
    Root->Start(false, true);
    Step(7, 1);
    EXPECT_FALSE(Root->IsInitialized());
    Step(2, 1);
    EXPECT_TRUE(Root->IsInitialized());

    Primary.Silent = false;
    Run(20);
    EXPECT_THAT(Primary.Requests("start"), SizeIs(1));
    EXPECT_THAT(Primary.Requests("events"), SizeIs(0));
}

TEST_F(SdkTest, AProbeThatTimesOutMovesOnToTheFallback) {
    Service fallback;
    Primary.Silent = true;
    Settings.EventService.Fallback = fallback.Address;
    Settings.ConfigService = {};
    Launch();
    EXPECT_THAT(fallback.Events("install"), SizeIs(1));
}

TEST_F(SdkTest, AGarbledStartEndsOffline) {
    Primary.Interfere(Answering("start", 200, "[1, 2"));
    Launch();
    EXPECT_TRUE(Root->IsInitialized());
    EXPECT_THAT(Primary.Requests("start"), SizeIs(10));
    EXPECT_THAT(Primary.Requests("events"), SizeIs(0));
}

TEST_F(SdkTest, AStartReplyWithAnEmptyIdIsAFailedStart) {
    for (const char* reply : {R"({"brev_id": "", "node_id": "n", "session_id": "s"})",
                              R"({"brev_id": "b", "node_id": "", "session_id": "s"})",
                              R"({"brev_id": "b", "node_id": "n", "session_id": ""})"}) {
        Primary.Interfere([reply](const httplib::Request& request, httplib::Response& response) {
            response.set_header("Date", "Mon, 07 Jan 2030 12:00:00 GMT");
            response.body = reply;
            return request.path == "/start";
        });
        const std::size_t attempts = Primary.Requests("start").size();
        Launch();
        EXPECT_TRUE(Root->IsInitialized());
        EXPECT_EQ(Primary.Requests("start").size() - attempts, 10) << reply;
        EXPECT_EQ(Root->AppKnowledge().BrevantoId(), std::nullopt);
        EXPECT_THAT(Primary.Requests("events"), SizeIs(0));
    }
    EXPECT_EQ(Log.Count("\" is empty"), 30);

    Primary.Interfere({});
    Launch();
    Run(1);
    ASSERT_THAT(Primary.Events("install"), SizeIs(1));
    EXPECT_EQ(Primary.Events("install")[0]["brev_id"], "device-1");
    EXPECT_THAT(Primary.Requests("config_info"), SizeIs(1));
}

TEST_F(SdkTest, AChunkThatTimesOutWaitsForTheNextStart) {
    Launch();
    Run(20);
    Primary.Silent = true;
    TrackNumbered(1);
    Root->TrackHeartBeat();
    Run(1);
    Primary.Interfere(Answering("events", 500, ""));
    Primary.Silent = false;
    Run(30);
    EXPECT_EQ(Log.Count("Sender Timeout"), 1);
    EXPECT_EQ(Log.Count("Sender Exception"), 0);

    Quit();
    EXPECT_EQ(Stash().at(0)["number"], 0);
}

TEST_F(SdkTest, OverTlsItSpeaksOnlyToATrustedService) {
    const Testing::TestCertificate identity;
    Testing::PublisherService<httplib::SSLServer> secure(identity.Certificate.get(), identity.Key.get());
    Settings.EventService.Primary = secure.Address;
    Launch();
    EXPECT_TRUE(Root->IsInitialized());
    EXPECT_THAT(secure.Requests(""), SizeIs(0));

    const auto trusted = Engine::Files::DataFolder() / "trusted.pem";
    identity.WritePem(trusted);
    const Testing::ScopedVariable authorities("SSL_CERT_FILE", trusted.c_str());
    Launch();
    EXPECT_THAT(secure.Events("install"), SizeIs(1));
}

TEST_F(SdkTest, WithoutAnEventAddressItAsksNobodyAndKeepsTheNewestEvents) {
    Settings.EventService = {};
    Root.emplace(SdkOptions{.Settings = Settings}, Attribution);
    Root->Start(false, true);
    EXPECT_TRUE(Root->IsInitialized());
    Run(30);
    TrackNumbered(1200);
    Quit();
    EXPECT_THAT(Primary.Requests(""), SizeIs(0));
    ASSERT_THAT(Stash(), SizeIs(1000));
    EXPECT_EQ(Stash()[0]["number"], 200);
}

TEST_F(SdkTest, ARestoreKeepsWhatIsFreshAndReadable) {
    Engine::Files::WriteAtomically(StashFile(), R"([
        {"id": "old", "generated_at": "2029-12-24T12:00:00.0000000Z"},
        {"id": "fresh", "generated_at": "2029-12-24T13:00:00.0000000Z"},
        {"id": "garbled", "generated_at": "soon"}, {"id": "undated"}, 5, {"id": "late"}])");
    Root.emplace(SdkOptions{.Settings = Settings}, Attribution);
    EXPECT_TRUE(exists(StashFile()));
    Quit();
    EXPECT_EQ(Stash().dump(), R"([{"id":"fresh","generated_at":"2029-12-24T13:00:00.0000000Z"},{"id":"undated"}])");
}

TEST_F(SdkTest, AStoppedRootSendsNothingMore) {
    Attribution.SetConversionFailure("down");
    Launch();
    Root->Stop();
    Root->Stop();
    Run(70);
    EXPECT_TRUE(Root->AppKnowledge().NeedToTrackInstall());
    EXPECT_THAT(Primary.Events("heart_beat"), SizeIs(1));
}

TEST_F(SdkTest, OnlyLongSpansInOrOutOfFocusAreReported) {
    Launch();
    Runtime().SetFocused(false);
    Run(30);
    Runtime().SetFocused(true);
    Run(19);
    Runtime().SetFocused(false);
    Run(1);
    Runtime().SetFocused(true);
    Run(20);
    Runtime().SetFocused(false);
    Run(1);
    Runtime().SetFocused(true);
    Run(16);
    const auto events = Primary.Events("focus");
    ASSERT_THAT(events, SizeIs(2));
    EXPECT_EQ(events[0]["reason"], "FocusIn");
    EXPECT_NEAR(events[0]["fg_time"].get<double>(), 30, 0.01);
    EXPECT_EQ(events[1]["reason"], "FocusOut");
    EXPECT_NEAR(events[1]["fg_time"].get<double>(), 20, 0.01);
}

TEST_F(SdkTest, TheInstallWaitsUpToTwentySecondsForConversionData) {
    Attribution.SetConversionFailure("not yet");
    const std::tuple<const char*, double, Json> cases[] = {{R"({"af_ad": "late", "campaign": "c"})", 5, "late"},
                                                           {nullptr, 19.5, nullptr}};
    for (const auto& [conversion, stillWaiting, afAd] : cases) {
        Engine::Preferences::DeleteKey("BrevantoSDK_TrackInstall");
        Launch();
        Run(stillWaiting - 3);
        EXPECT_TRUE(Root->AppKnowledge().NeedToTrackInstall());
        if (conversion != nullptr) {
            Attribution.OnConversionDataSuccess.Invoke(conversion);
        }
        Run(conversion != nullptr ? 0.2 : 1);
        EXPECT_FALSE(Root->AppKnowledge().NeedToTrackInstall());
        Run(16);
        ASSERT_THAT(Primary.Events("install"), SizeIs(testing::Ge(1)));
        EXPECT_EQ(Primary.Events("install").back()["af_ad"], afAd);
    }
    EXPECT_THAT(Primary.Events("install"), SizeIs(2));
}

TEST_F(SdkTest, EveryWriteOfTheStashIsLogged) {
    Launch();
    const std::string line = "Writing event stash " + StashFile().string();
    const int before = Log.Count(line);
    TrackNumbered(2);
    Runtime().SetPaused(true);
    Step();
    EXPECT_EQ(Log.Count(line), before + 3);
}

TEST_F(SdkTest, TimeOutsLengthenTheSendIntervalUpTo315SecondsUntilASuccess) {
    EventQueue queue(100);
    auto owned = std::make_unique<TimingOutSender>();
    TimingOutSender& sender = *owned;
    SendWorker worker(queue, std::move(owned), 15);
    worker.Start();
    for (int round = 0; round < 14; ++round) {
        sender.Accept = round >= 12;
        queue.Enqueue(std::make_shared<EventData>(Values{{"number", round}}));
        const std::size_t sent = sender.Sends.size();
        for (int frame = 0; sender.Sends.size() == sent && frame < 2000; ++frame) {
            Step(1, 0.25);
        }
    }
    ASSERT_THAT(sender.Sends, SizeIs(14));
    for (int round = 1; round < 14; ++round) {
        const int interval = round <= 12 ? std::min(15 + 30 * round, 315) : 15;
        EXPECT_NEAR(SecondsBetween(sender.Sends[round - 1], sender.Sends[round]), interval, 0.75) << round;
    }
    EXPECT_EQ(Log.Count("OnTimeout. New send interval: 315 seconds"), 3);
    EXPECT_EQ(Log.Count("OnSuccessfulSend. New send interval: 15 seconds"), 1);
}

TEST_F(SdkTest, SegmentationUsesAValidUnitRemembersItAndAlwaysAnswers) {
    Settings.SegmentationService = {Unreachable, Primary.Address};
    Launch();
    const std::tuple<int, const char*, const char*> cases[] = {
        {200, R"({"ad_unit": "too short", "exists": true})", "default"},
        {200, R"({"ad_unit": "0123456789abcdef", "exists": true})", "0123456789abcdef"},
        {500, "", "0123456789abcdef"}};
    for (const auto& [status, reply, unit] : cases) {
        Primary.Interfere(Answering("v3/node/n/1?", status, reply));
        Segmentation segmentation("default", "app", *Root);
        int answers = 0;
        segmentation.Init([&] { ++answers; }, "ad-id");
        Run(1);
        EXPECT_EQ(answers, 1);
        EXPECT_EQ(segmentation.GetUnitId(), unit);
    }
    // An id that the service chose cannot add to the query.
    const auto request = Primary.Requests("v3/node/n/1?").back();
    EXPECT_EQ(request.get_param_value("session_id"), "s&1");
    EXPECT_EQ(request.get_param_value("brev_id"), "device-1");
}

TEST_F(SdkTest, TheUpdateCheckAnswersEveryReply) {
    using enum ResultVersionValidation;
    const std::tuple<std::string, int, const char*, ResultVersionValidation> cases[] = {
        {Primary.Address, 200, "True", CorrectVersion}, {Primary.Address, 200, "false", IncorrectVersion},
        {Primary.Address, 200, "maybe", InternalError}, {Primary.Address, 500, "true", InternalError},
        {Unreachable, 200, "true", NetworkError},       {"", 200, "true", InternalError}};
    for (const auto& [address, status, reply, expected] : cases) {
        Primary.Interfere(Answering("api/v1/validate", status, reply));
        ForceAppUpdater updater({.UpdateService = address}, {"org.example.app", "1.2"});
        std::vector<ResultVersionValidation> results;
        updater.Validate([&](auto result) { results.push_back(result); });
        Run(1);
        EXPECT_THAT(results, ElementsAre(expected)) << reply;
    }
    EXPECT_EQ(Primary.Requests("validate").at(0).body,
              R"({"bundleID":"org.example.app","platform":"android","version":"1.2"})");
}

} // namespace
} // namespace Brevanto
