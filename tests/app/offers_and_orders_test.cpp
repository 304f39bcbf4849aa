/*
 * Plays through offers, ads, purchases, recipes and takeaway orders by clicking in the dialogs and
 * comparing balances, texts and button states. Tests first change the definitions or the saved
 * data, then open the dialog that reads them. Store and ad answers are given through a service
 * sheet, which AwaitSheet waits for and the test closes with success. One pack of gems is worth 80
 * of the "Hard" currency, so the balance tells how many times it was granted.
 */
#include "app/open_lobby_test.h"
#include "definitions/definitions_holder.h"
#include "engine/base/time.h"
#include "logic/ad_offers/ad_offers_logic_manager.h"
#include "logic/income/income_logic_manager.h"
#include "logic/offers/offers_logic_manager.h"
#include "logic/takeaway/takeaway_orders_logic_manager.h"
#include "platform/service_sheet.h"
#include "profile/game_data.h"
#include "services/context/game_context.h"
#include "ui/dialogs/ads/dialog_ad_offer_soft.h"
#include "ui/dialogs/loot_boxes/dialog_loot_box_opening.h"
#include "ui/dialogs/recipes/dialog_recipes.h"
#include "ui/dialogs/recipes/widget_recipe.h"
#include "ui/dialogs/shop/dialog_purchase_succeed.h"
#include "ui/dialogs/shop/dialog_shop.h"
#include "ui/dialogs/shop/shop_blocks.h"
#include "ui/dialogs/shop/widget_offer_button.h"
#include "ui/dialogs/takeaway/dialog_takeaway_orders.h"
#include "ui/framework/view_builder_manager.h"
#include "ui/kit/buttons/widget_button.h"

#include <gmock/gmock.h>

namespace Ui {
namespace {

using namespace Game::FeaturesLogic;
using Definitions::OfferPriceType;
using Engine::Scenes::FindOfType;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class OffersAndOrdersTest : public Testing::OpenLobbyTest {
protected:
    /// The tables are read-only to the game, but the shipped ones lack most kinds of offer.
    static Definitions::DefinitionsHolder& Defs() {
        // Removes the const of the holder, so that tests can alter the same tables the game reads.
        return const_cast<Definitions::DefinitionsHolder&>(*Get<AppSystems::GameContext>().Defs);
    }
    static Game::FeaturesData::GameData& Data() { return *Get<AppSystems::GameContext>().Data; }
    // Throws for an unknown currency, so a mistyped id does not pass as a zero balance.
    static double Balance(const std::string& id) { return Data().Common.Currencies.Currencies.at(id).Value; }
    // Returns a reference, so changes take effect in the table itself, even while the shop is
    // open.
    static Definitions::OfferDef& Gems() { return Defs().Offers.Offers.at("GemPack_1"); }

    /// Opens the shop, and returns the button of the first pack of gems.
    Engine::Object& OpenShop() {
        _shop = Views().ShowShop();
        _engine.Wait(1);
        return *_shop->GetObject().Find("WidgetSimpleShopOfferView/WidgetOfferButton");
    }

    Platform::ServiceSheet& AwaitSheet() {
        AwaitShown<Platform::ServiceSheet>();
        return *FindOfType<Platform::ServiceSheet>();
    }

    // Kept so that a test can use the shop as a parent or check that it has closed.
    Engine::Handle<DialogShop> _shop;
};

TEST_F(OffersAndOrdersTest, AnOfferCountsDownBetweenPurchasesAndLosesItsButtonWhenUsedUp) {
    Gems().PriceType = OfferPriceType::Free;
    Gems().TimeBetweenConsumesSeconds = 5;
    Engine::Time::SimulateUtc(Engine::Time::UtcNowMs());
    const Engine::Object& button = OpenShop();
    EXPECT_THAT(Texts(button), Contains("Free"));

    _mouse.Click(button);
    // The second click falls within the 5 seconds and must not grant the pack again, hence 80 and
    // not 160.
    _mouse.Click(button);
    EXPECT_EQ(Balance("Hard"), 80);
    // Fewer than ten seconds remain, so just the last digit of the countdown is left open.
    EXPECT_THAT(Texts(button), ElementsAre(testing::StartsWith("00:00:0")));
    // Half a second more than the pause between purchases.
    _engine.Wait(5.5);
    EXPECT_THAT(Texts(button), Contains("Free"));

    // The next purchase is now the last one, after which no price or countdown is left on the
    // button.
    Gems().Consumable = false;
    _mouse.Click(button);
    EXPECT_THAT(Texts(button), IsEmpty());
}

TEST_F(OffersAndOrdersTest, AnOfferButtonsActionMayCloseWhatHoldsIt) {
    Gems().PriceType = OfferPriceType::Free;
    OpenShop();
    int succeeded = 0;
    // The action closes the shop, which is the button's parent, while the button's own click is
    // still being handled. Code that runs after the action must not rely on the button.
    const auto button = Views().CreateOfferButton(_shop.Get(), _shop->GetTransform(), std::string("GemPack_1"), false,
                                                  std::function<void()>([&] {
                                                      ++succeeded;
                                                      Views().CloseAllDialogs();
                                                  }));
    _engine.Wait(1);
    _mouse.Click(button->GetObject());
    EXPECT_EQ(succeeded, 1);
    EXPECT_FALSE(_shop || button);
}

TEST_F(OffersAndOrdersTest, AnAdOfferIsFreeWhileAttemptsLastAndAgainWithoutAds) {
    Gems().PriceType = OfferPriceType::Ad;
    // One attempt without an ad, used up by the first click, which pays at once.
    Get<OffersLogicManager>().Offers().at("GemPack_1")->AddNoAdsAttempts(1);
    const Engine::Object& button = OpenShop();
    _mouse.Click(button);
    EXPECT_EQ(Balance("Hard"), 80);

    _mouse.Click(button);
    // The button is locked while the ad is showing, so a second ad can't be started from it.
    EXPECT_FALSE(button.Find("WidgetAdsButton")->GetComponent<WidgetButton>().Interactable());
    AwaitSheet().Close(true);
    _engine.Wait(2);
    EXPECT_EQ(Balance("Hard"), 160);
    EXPECT_TRUE(button.Find("WidgetAdsButton")->GetComponent<WidgetButton>().Interactable());

    Data().Common.Ads.NoAds = true;
    _engine.Step(2);
    _mouse.Click(button);
    _mouse.Click(button);
    // Without ads both clicks pay at once: 160 + 2 * 80 = 320.
    EXPECT_EQ(Balance("Hard"), 320);
    // Of the four grants, just the one through the sheet counts as a watched ad.
    EXPECT_EQ(Data().Common.Ads.RewardedAdsWatchCount, 1);
}

TEST_F(OffersAndOrdersTest, TheShopLeavesOutLaterBlocksAndCannotSellWhatTheStoreLacks) {
    // Both changes come before the shop opens: the first block now asks for a later level than the
    // current one, and the pack refers to a purchase the store does not know.
    Defs().MainGame.Shop.ShopBlocks.at(0)->MinGlobalLevel = 2;
    Defs().Purchases.Purchases.at("GemPack_1").GamePurchaseId = "Withdrawn";
    EXPECT_FALSE(OpenShop().Find("WidgetButton")->GetComponent<WidgetButton>().Interactable());
    EXPECT_FALSE(FindOfType<WidgetGridShopBlockTimeSkip>());
}

TEST_F(OffersAndOrdersTest, AStoreAnswerAfterTheShopHasClosedIsGranted) {
    _mouse.Click(OpenShop());
    // The sheet is fetched before the dialogs are closed and must outlive them, since the answer
    // is given through it afterwards.
    Platform::ServiceSheet& sheet = AwaitSheet();
    Views().CloseAllDialogs();
    sheet.Close(true);
    AwaitShown<DialogPurchaseSucceed>();
    EXPECT_EQ(Balance("Hard"), 80);
}

TEST_F(OffersAndOrdersTest, ThePurchaseResultRunsItsActionOnce) {
    int closes = 0;
    const auto dialog =
        Views().ShowPurchaseSucceed(*Get<OffersLogicManager>().Offers().at("GemPack_1"), [&] { ++closes; });
    _engine.Wait(1);
    dialog->NotifyBackPressed();
    // No frame runs between the two presses, so the dialog is still there to receive the second.
    dialog->NotifyBackPressed();
    EXPECT_EQ(closes, 1);
}

TEST_F(OffersAndOrdersTest, TheTipIsPaidOnceAndNotAfterItWasDeclined) {
    Data().Common.Ads.NoAds = true;
    // The reward depends on the income, so it is set and recalculated first; the assertion below
    // makes sure that there is something to pay.
    Data().Main.CurrentLevel->IncomeData.LastIncomePerMinute = 100;
    Get<IncomeLogicManager>().ForceRecalculateIncomePerMinute();
    SoftAdOfferLogic& tip = Get<AdOffersLogicManager>().SoftAdOfferLogic();
    // The first round claims twice and expects one payment. The second declines first, then claims
    // twice and expects none.
    for (const bool declined : {false, true}) {
        tip.Show();
        ASSERT_GT(tip.GetRewardAmount(), 0);
        const double expected = Balance("Soft") + (declined ? 0 : tip.GetRewardAmount());
        const auto dialog = Views().ShowAdOfferSoft();
        _engine.Wait(1);
        if (declined) {
            dialog->NotifyBackPressed();
        }
        // Takes a copy of the click action and calls it directly. This imitates clicks that arrive
        // when the dialog is already closing, which the mouse could not deliver reliably.
        const auto claim =
            dialog->GetObject().Find("WidgetNoAdsClaimButton")->GetComponent<WidgetButton>().Config().ActiveClick;
        claim();
        claim();
        _engine.Wait(1);
        EXPECT_FALSE(dialog);
        EXPECT_EQ(Balance("Soft"), expected);
    }
}

TEST_F(OffersAndOrdersTest, RecipeCardsComeSixAtFirstThenOneAFrame) {
    const auto dialog = Views().ShowRecipes();
    // The first frame brings six cards and each further frame one more, so the counts must be read
    // after single steps.
    for (const size_t expected : {6U, 7U, 8U}) {
        _engine.Step();
        EXPECT_EQ(dialog->GetObject().FindComponentsInChildren<WidgetRecipe>().size(), expected);
    }
}

TEST_F(OffersAndOrdersTest, AVipOrderTakesAnAdAndItsChestOpensOnClaiming) {
    auto& orders = Get<TakeawayOrdersLogicManager>();
    auto chest = std::make_shared<Game::FeaturesData::LootBoxRewardData>();
    // Any chest will do, so the first one in the table is taken.
    chest->LootBoxId = Defs().MainGame.LootBoxes.LootBoxes.begin()->first;
    *Data().Main.CurrentLevel->Orders.GeneratedOrders.at(2) = {
        Definitions::TakeawayOrderRewardType::Vip, {{"SashimiSalmon", 8}}, {chest}};
    const Engine::Object& dialog = Views().ShowTakeawayOrders()->GetObject();
    _engine.Wait(1);
    // Orders are numbered from 1 in the dialog, so the one replaced at index 2 is Order3.
    EXPECT_THAT(Texts(*dialog.Find("Order3")), Contains("VIP"));

    _mouse.Click(*dialog.Find("Order3/Accept"));
    // Accepting a VIP order only brings up the ad; the order starts once the sheet has been closed
    // with success.
    EXPECT_EQ(orders.State(), TakeawayOrdersState::Generated);
    AwaitSheet().Close(true);
    _engine.Wait(1);
    orders.CompleteRecipeInOrder("SashimiSalmon");
    // One dish of eight is 12.5%, which shows as 12 and not 13.
    EXPECT_THAT(Texts(dialog), Contains("12%")) << "halves round to the even number";

    // One dish is done already, so seven more complete the eight.
    for (int dish = 1; dish < 8; ++dish) {
        orders.CompleteRecipeInOrder("SashimiSalmon");
    }
    _engine.Wait(1);
    _mouse.Click(*dialog.Find("WidgetButtonClaimReward"));
    AwaitShown<DialogLootBoxOpening>();
}

} // namespace
} // namespace Ui
