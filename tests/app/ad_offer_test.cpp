#include "app/open_lobby_test.h"
#include "debug/cheat_line.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "logic/ad_offers/ad_offers_logic_manager.h"
#include "logic/currencies/currencies_logic_manager.h"
#include "platform/ads/ad_card.h"
#include "platform/attribution/local_attribution_service.h"
#include "ui/dialogs/ads/dialog_ad_offer_soft.h"
#include "ui/screens/lobby/screen_lobby.h"

#include <gmock/gmock.h>

namespace Game::FeaturesLogic {
namespace {

using testing::ElementsAre;
using Ui::DialogAdOfferSoft;

/// A restaurant with an income, and the dialog of its ad offer open.
class AdOfferTest : public Testing::OpenLobbyTest {
protected:
    void SetUp() override {
        OpenLobbyTest::SetUp();
        for (const char* line : {"UnlockAllProductionPoints", "UnlockNextCook", "UnlockTransport Ship"}) {
            RuntimeDebug::CheatLine::Run(line);
        }
        SoftAdOfferLogic& offer = Get<AdOffersLogicManager>().SoftAdOfferLogic();
        // Turning the present offer down and moving the clock on by one hour (3,600,000 ms) brings
        // up a new one, whose amount then fits the income unlocked above.
        offer.RejectReward();
        Engine::Time::SimulateUtc(Engine::Time::UtcNowMs() + 3'600'000);
        Await([&] { return offer.IsShown(); });
        _amount = offer.GetRewardAmount();
        ASSERT_GT(_amount, 0);

        _engine.Wait(1);
        Click<Ui::ScreenLobby>("WidgetAdOfferSoft");
        _engine.Wait(1);
        // Subscribed last, so that gains made during the setup are not counted.
        Get<CurrenciesLogicManager>().OnCurrencyGet.Subscribe(
            [this](const auto&, double amount) { _gains.push_back(amount); });
    }

    // The wait decides which button makes sense: the tests confirm after 5.2 seconds and cancel
    // after 2.
    void PlayAd(double seconds, std::string_view closeButton) {
        Click<DialogAdOfferSoft>("WidgetAdsButton");
        _engine.Wait(seconds);
        Click<Platform::AdCard>(closeButton);
        _engine.Wait(1);
    }

    static std::vector<std::string> AdEvents() {
        std::vector<std::string> names;
        for (const auto& event :
             static_cast<Platform::LocalAttributionService&>(Get<Platform::IAttributionService>()).Events()) {
            if (event.Name.starts_with("rv_")) {
                names.push_back(event.Name);
            }
        }
        return names;
    }

    double _amount = 0;
    /// The guests' bills are among them.
    std::vector<double> _gains;
};

TEST_F(AdOfferTest, AWatchedAdPaysTheOffersAmountOnce) {
    PlayAd(5.2, "ButtonConfirm");
    // Counts gains equal to the offer's amount instead of all gains, because guests go on paying
    // meanwhile.
    EXPECT_EQ(std::ranges::count(_gains, _amount), 1);
    EXPECT_THAT(AdEvents(), ElementsAre("rv_show", "rv_click", "rv_start", "rv_finish"));
    EXPECT_FALSE(Engine::Scenes::FindOfType<DialogAdOfferSoft>());
}

TEST_F(AdOfferTest, AnAdThatIsClosedEarlyPaysNothingAndCanBeTriedAgain) {
    PlayAd(2, "ButtonCancel");
    EXPECT_EQ(std::ranges::count(_gains, _amount), 0);
    EXPECT_THAT(AdEvents(), ElementsAre("rv_show", "rv_click", "rv_start", "rv_error"));

    // Neither the back key nor the end of the offer's time takes the reward from an ad that is playing.
    Click<DialogAdOfferSoft>("WidgetAdsButton");
    Engine::Input::PostKey(Engine::Key::Back, true);
    // One minute passes on the clock at once, while the ad itself still needs its 5.2 seconds of
    // frames.
    Engine::Time::SimulateUtc(Engine::Time::UtcNowMs() + 60'000);
    _engine.Wait(5.2);
    Click<Platform::AdCard>("ButtonConfirm");
    _engine.Wait(1);
    EXPECT_EQ(std::ranges::count(_gains, _amount), 1);
}

TEST_F(AdOfferTest, TheButtonIsDeadWhileAdsAreHeldOff) {
    // False comes first, as the card opened in the second round stays open and would spoil a check
    // for its absence.
    for (const bool can : {false, true}) {
        RuntimeDebug::CheatLine::Run(fmt::format("CanShowAd {}", can));
        _engine.Step(2);
        Click<DialogAdOfferSoft>("WidgetAdsButton");
        EXPECT_EQ(Engine::Scenes::FindOfType<Platform::AdCard>() != nullptr, can);
    }
}

} // namespace
} // namespace Game::FeaturesLogic
