/*
 * Runs the whole game against a test service and checks which requests reach it. The constructor
 * writes a settings file with the service's address and starts the game from it. Play then steps
 * frames and lets open requests finish, so that the service's record can be read afterwards.
 */
#include "app/running_game_test.h"
#include "brevanto/publisher_service.h"
#include "core/errors/error_handler.h"
#include "engine/base/files.h"
#include "engine/system/web_request.h"
#include "logic/currencies/currencies_logic_manager.h"
#include "logic/offers/offers_logic_manager.h"
#include "platform/service_sheet.h"
#include "services/restart/game_restarter.h"

#include <gmock/gmock.h>

namespace AppSystems {
namespace {

using Service = Testing::PublisherService<>;
using Json = Service::Json;
using testing::SizeIs;

/// The whole game, with a publisher to report to.
class PublisherTest : public Testing::RunningGameTest {
protected:
    // The service is a member, so it is built before this body runs and its address is known here.
    // The file must be written before the game is created with its path.
    PublisherTest() {
        const Json sdk{{"ApplicationSecretProd", Service::Secret}, {"EventService", {{"Primary", _service.Address}}}};
        const auto file = Engine::Files::DataFolder() / "settings.json";
        Engine::Files::WriteAtomically(file, Json{{"SdkSettings", {{"BrevantoSdkSettings", sdk}}}}.dump());
        _game.emplace(_engine.Runtime(), file);
    }

    /// Requests are answered within their frame, however busy the machine is.
    void Play(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            // A frame moves the game on by 0.05 seconds; frames of no length then follow until no
            // request is open, so game time stands still meanwhile. Play(100) thus covers five
            // seconds of the game.
            _engine.Step(1, 0.05);
            while (Engine::WebRequest::AnyOpen()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                _engine.Step(1, 0);
            }
        }
    }

    Service _service;
};

TEST_F(PublisherTest, TheGamesEventsArriveOnceEvenAcrossARestart) {
    Play(100);
    auto& wallet = Get<Game::FeaturesLogic::CurrenciesLogicManager>();
    wallet.Add("Hard", 7.9, "Gift");
    wallet.Spend("Hard", 5, "Hat", "Shop");
    // No frame is played between the spending and the restart, so the counts of one below catch an
    // event that is lost on the way as well as one sent twice.
    GameRestarter::Restart(GameRestartReason::Cheat);
    Play(100);

    Get<Game::FeaturesLogic::OffersLogicManager>().GetOffersOfProduct("GemPack_1").at(0)->Purchase([](bool) {});
    Play(3);
    Engine::Scenes::FindOfType<Platform::ServiceSheet>()->Close(true);
    Play(40);

    ASSERT_THAT(_service.Events("currency_spend"), SizeIs(1));
    const Json spend = _service.Events("currency_spend").front();
    EXPECT_EQ(spend["placement_name"], "Shop");
    EXPECT_EQ(spend["currency_type"], "hard");
    EXPECT_EQ(spend["currency_value"], "5");
    EXPECT_EQ(spend["item"], "Hat");
    EXPECT_EQ(std::ranges::count(_service.Events("currency_get"), "Gift",
                                 [](const Json& event) -> std::string { return event["placement_name"]; }),
              1);
    ASSERT_THAT(_service.Events("purchase"), SizeIs(1));
    EXPECT_EQ(_service.Events("purchase").front()["product_id"], "nerilo.gems_80.usd_1");
    EXPECT_THAT(_service.Events("quest"), testing::Not(testing::IsEmpty()));
    EXPECT_THAT(_service.Events("install"), SizeIs(1));
    // One start for each run of the game, while the install is reported just once.
    EXPECT_THAT(_service.Requests("start"), SizeIs(2));
}

TEST_F(PublisherTest, AServiceThatTalksNonsenseDoesNotDisturbTheGame) {
    _service.Interfere([](const httplib::Request&, httplib::Response& response) {
        // The byte 0xff is not valid UTF-8, and the braces and the percent sign would matter if
        // the text were used as a format string.
        response.body = "{\xff{0}%s";
        return true;
    });
    Play(100);

    EXPECT_THAT(_service.Requests("start"), SizeIs(10));
    EXPECT_EQ(_log.Count("Task LoadGameTask completed"), 1);
    EXPECT_FALSE(Get<Core::ErrorHandler>().ExceptionsProcessed());
}

} // namespace
} // namespace AppSystems
