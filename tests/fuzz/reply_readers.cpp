/*
 * Plays the servers that the SDK talks to and gives one chosen kind of request a fuzzed answer, or
 * hands the bytes straight to some message parsers. The first byte of the input decides between
 * the two. For a server reply, the SDK is started afresh against a local server and run for a few
 * seconds of game time. The server and the shared runtime stay up between inputs.
 */
#include "brevanto/brevanto_sdk_root.h"
#include "brevanto/tools/force_app_updater.h"
#include "brevanto/tools/segmentation.h"
#include "engine/base/files.h"
#include "engine/system/preferences.h"
#include "engine/system/web_request.h"
#include "fuzz/readers.h"
#include "fuzz/shared_runtime.h"
#include "logic/shop/purchases_logic_manager.h"
#include "platform/attribution/local_attribution_service.h"
#include "services/network/message_pack_codec.h"
#include "support/test_server.h"

#include <mutex>

namespace Fuzz {
namespace {

// The first byte of an input is an index into this, so a new order changes what saved inputs mean.
constexpr std::array PathEndings{"/start", "/events", "/config", "/config_info", "/v3/node/node", "/validate"};

struct Reply {
    std::string PathEnding;
    int Status = 200;
    std::string Body;
};

/// All of the publisher's services on loopback. It answers well, but for one kind of request.
class Publisher {
public:
    Publisher() {
        const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
            // Answers are made on the server's threads while the test thread may be setting the
            // next odd reply.
            const std::scoped_lock lock(_mutex);
            // A fixed date keeps the real time out of the replies.
            response.set_header("Date", "Mon, 07 Jan 2030 12:00:00 GMT");
            // One body carries the fields for all services, so it need not depend on the path.
            response.body = R"({"brev_id":"device","node_id":"node","session_id":"session","layer":"device"})";
            // Compares the end of the path, so "/config" does not also match "/config_info".
            if (request.path.ends_with(_odd.PathEnding)) {
                response.status = _odd.Status;
                response.body = _odd.Body;
            }
        };
        _server.Get(".*", answer).Post(".*", answer);
        Settings.ApplicationSecretProd = Settings.ApplicationBundleId = "fuzz";
        // Started after the routes are set; all the services share its address.
        Settings.UpdateService = Settings.EventService.Primary = Settings.ConfigService.Primary =
            Settings.SegmentationService.Primary = _server.Start();
    }

    void SetOddReply(Reply reply) {
        const std::scoped_lock lock(_mutex);
        _odd = std::move(reply);
    }

    Brevanto::BrevantoSDKSettings Settings;

private:
    std::mutex _mutex;
    Reply _odd;
    // Declared last and so destroyed first, while the mutex and the reply that its handler uses
    // still exist.
    Testing::TestServer<> _server;
};

void RunSeconds(int seconds) {
    for (int step = 0; step < seconds * 4; ++step) {
        SharedRuntime().Step(0.25);
        // Waits for open requests in real time with steps of no length, so the game clock does not
        // depend on how fast the replies come. RunSeconds(3) is 12 steps of a quarter second, plus
        // these.
        while (Engine::WebRequest::AnyOpen()) {
            std::this_thread::sleep_for(std::chrono::microseconds(100));
            SharedRuntime().Step(0);
        }
    }
}

void RunSdk(Reply reply) {
    static Publisher publisher;
    publisher.SetOddReply(std::move(reply));
    // Clears what the previous input left behind, so that an input behaves the same when it is run
    // alone.
    Engine::Preferences::DeleteAll();
    remove(Engine::Files::DataFolder() / "_eventStash");

    // Declared before the root, which is given a reference to it.
    Platform::LocalAttributionService attribution;
    Brevanto::BrevantoSdkRoot root({.Settings = publisher.Settings, .Application = {"fuzz", "1"}}, attribution);
    root.Start(false, true);
    RunSeconds(3);
    Brevanto::Segmentation segmentation("unit", "app", root);
    segmentation.Init([] {}, "id");
    Brevanto::ForceAppUpdater updater(publisher.Settings, {"fuzz", "1"});
    updater.Validate([](auto) {});
    root.TrackConfigEvent();
    // Gives the segmentation, the updater and the tracked event time to send their requests and
    // read the answers before the stop.
    RunSeconds(1);
    root.Stop();
}

void ReadMessage(const std::string& bytes) {
    // This call and the next are outside the try block: they must take any bytes without throwing,
    // while the codec may refuse them.
    Platform::IAttributionService::ParseCallback(bytes);
    Game::FeaturesLogic::PurchasesLogicManager::ReadOrderId(bytes);
    try {
        AppSystems::MessagePackCodec::Decode(bytes);
    } catch (const Engine::Exception&) {
    }
}

} // namespace

void ReadReply(const std::string& bytes) {
    if (bytes.empty()) {
        return;
    }
    const std::size_t choice = static_cast<unsigned char>(bytes.front());
    // Values from 0 to 11 choose a path by halves and a status by parity: 5 gives index 2,
    // "/config", with status 400. From 12 upwards the rest of the input goes to the parsers.
    if (choice < 2 * PathEndings.size()) {
        RunSdk({PathEndings.at(choice / 2), choice % 2 == 0 ? 200 : 400, bytes.substr(1)});
    } else {
        ReadMessage(bytes.substr(1));
    }
}

} // namespace Fuzz
