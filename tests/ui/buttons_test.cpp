/*
 * Creates buttons inside the fixture's running interface, drives them with a mouse, pointer events
 * and wallet changes, and checks what they show and which callbacks fire. The plain button's two
 * click callbacks write letters into one string, so a single comparison covers both the kind and
 * the order of the clicks. The upgrade button's purchases are counted over a single press instead.
 * The wallet, the views and the clock come from KitTest, which must have finished its preloading
 * before a widget is made.
 */
#include "engine/input/input.h"
#include "ui/kit/buttons/widget_button.h"
#include "ui/kit/buttons/widget_button_standard.h"
#include "ui/kit/buttons/widget_upgrade_button.h"
#include "ui/kit_fixture.h"

namespace Ui {
namespace {

using testing::ElementsAre;
using Testing::MiddleOf;

class ButtonTest : public Testing::KitTest {
protected:
    // Takes the config by value because the recording callbacks are added to it here. An active
    // click appends "A" and an inactive one "i", so "iiA" means two refused clicks and then an
    // accepted one.
    Engine::Handle<WidgetButton> Make(ButtonConfig config) {
        config.SetActiveClick([this] { _clicks += "A"; }).SetInactiveClick([this] { _clicks += "i"; });
        return Create<WidgetButton>("WidgetButton", config);
    }

    static bool Shows(const WidgetButton& button, std::string_view sprite) {
        return button.GetObject().Find("ImageSprite")->GetComponent<Engine::Image>().GetSprite() ==
               Engine::Assets::Load<Engine::Sprite>(sprite);
    }

    std::string _clicks;
};

// The balance starts one short of the price, so the button must look disabled, hide its marker and
// send clicks to the inactive callback.
TEST_F(ButtonTest, APricedButtonFollowsItsOwnCurrencyWithOneSubscription) {
    Wallet.Balance = 1099;
    const auto button = Make(ButtonConfig::CreateGreen()
                                 .SetLocalization("Common_Buy", ButtonContentPlacement::Upper)
                                 .SetPrice({"Soft", 1100}, true, true));
    const Engine::Object& marker = *button->GetObject().Find("WidgetButtonMarker");
    EXPECT_THAT(Texts(*button), ElementsAre("Buy", "1.1 K"));
    EXPECT_TRUE(Shows(*button, "Button_Disabled"));
    EXPECT_FALSE(marker.IsActiveSelf());
    Mouse.Click(button->GetObject());
    // The wallet has one balance for all currencies, so 5000 would now cover the price. Only
    // "Hard" is announced, however, and the next click must still add an "i": the button reacts to
    // news of its own currency, not to the amount.
    Wallet.Set("Hard", 5000);
    Mouse.Click(button->GetObject());

    // The balance now equals the price, which is enough because the wallet compares with price <=
    // Balance.
    Wallet.Set("Soft", 1100);
    EXPECT_TRUE(Shows(*button, "Button_Go"));
    EXPECT_TRUE(marker.IsActiveSelf());
    Mouse.Click(button->GetObject());
    EXPECT_EQ(_clicks, "iiA");

    // Setting a config again must replace the currency subscription, not add a second one. The
    // balance is still 1100, so a price of 2000 also makes the button refuse.
    const int subscriptions = Engine::Subscription::LiveCount();
    button->SetConfig(button->Config().SetPriceAmount(2000));
    EXPECT_FALSE(button->Interactable());
    EXPECT_EQ(Engine::Subscription::LiveCount(), subscriptions);
}

// The first use changes size, text, marker, interactability and anchors. Closing the widget
// returns it to the pool, and the next one created must start from the defaults.
TEST_F(ButtonTest, APooledButtonKeepsNothingOfItsLastUse) {
    const auto first = Make(ButtonConfig::CreateNoBackground().SetSize({200, 90}).SetText("old").SetMarker());
    const WidgetButton* instance = first.Get();
    first->SetInteractable(false);
    // Applying the config again must not undo an explicit SetInteractable(false).
    first->SetConfig(first->Config());
    EXPECT_FALSE(first->Interactable());
    first->GetRectTransform().SetAnchors({0, 0}, {1, 1});
    Host.Views().CloseWidget(first);

    const auto second = Make(ButtonConfig::CreateBlue());
    // The checks below prove something only if the pool returned the same instance, so a different
    // one ends the test here.
    ASSERT_EQ(second.Get(), instance);
    EXPECT_TRUE(second->Interactable());
    EXPECT_TRUE(Shows(*second, "Button_Sky"));
    EXPECT_THAT(Texts(*second), testing::IsEmpty());
    EXPECT_EQ(second->GetRectTransform().Size(), Engine::Vector2(432, 168));
    EXPECT_EQ(second->GetRectTransform().AnchorMin(), Engine::Vector2(0.5f));
    EXPECT_EQ(second->GetRectTransform().AnchorMax(), Engine::Vector2(0.5f));
}

// A press that moves 40 away before its release gives no click. The later part sends events
// straight to the input component, so that the pointer ids can be chosen freely.
TEST_F(ButtonTest, OnlyAPressOfTheSameFingerThatStaysInPlaceClicks) {
    const auto button = Make(ButtonConfig::CreateGreen());
    Mouse.Press(MiddleOf(button->GetObject()));
    Mouse.MoveBy({40, 0}, 2);
    Mouse.Release();

    auto& input = *button->GetObject().FindComponentInChildren<WidgetButtonStandard>();
    Engine::PointerEvent first, second;
    first.PointerId = 1;
    second.PointerId = 2;
    input.OnPointerDown(first);
    // Finger 2 has no press of its own here, so its click is ignored although finger 1 is down.
    input.OnPointerClick(second);
    EXPECT_EQ(_clicks, "");

    // The first finger leaves without a click.
    input.OnPointerDown(first);
    input.OnPointerUp(first);
    // Once finger 1 is up, the button must accept a press from another finger.
    input.OnPointerDown(second);
    input.OnPointerClick(second);
    EXPECT_EQ(_clicks, "A");
}

// The template extends WidgetButton with two images and two sprite lists. In each list the idle
// sprite comes first and the pressed one second.
TEST_F(ButtonTest, ASpriteButtonShowsThePressAndWhetherItIsInteractable) {
    Host.AddContent("templates/SpriteButton.json", R"({"use": "WidgetButton", "set": {
        "WidgetButtonStandard": {"WidgetButtonStandard": {
            "buttonAnimationType": "SpriteChange", "buttonAnimationSprites": "Faces", "imageButton": "ImageSprite"}},
        "PivotAnimationRoot": {"children": [{"name": "Faces",
            "ButtonAnimationSprites": {"spritesInteractable": ["Button_Go", "Button_Gold"],
                                       "spritesNotInteractable": ["Button_Disabled", "Button_Paper"]},
            "children": [{"name": "ImageIdle", "Image": {}}, {"name": "ImagePressed", "Image": {}}]}]}}})");
    const auto button = Create<WidgetButton>("SpriteButton", ButtonConfig::CreateGreen());
    // Looks the image up anew at each call, because idle and pressed are separate objects and the
    // one that is found changes with the press.
    const auto face = [&] {
        return button->GetObject().Find("Faces")->FindComponentInChildren<Engine::Image>()->GetSprite();
    };
    EXPECT_EQ(face(), Engine::Assets::Load<Engine::Sprite>("Button_Go"));
    Mouse.Press(MiddleOf(button->GetObject()));
    EXPECT_EQ(face(), Engine::Assets::Load<Engine::Sprite>("Button_Gold"));
    Mouse.Release();
    button->SetInteractable(false);
    EXPECT_EQ(face(), Engine::Assets::Load<Engine::Sprite>("Button_Disabled"));
    EXPECT_FALSE(button->GetObject().Find("ImageSprite")->GetComponent<Engine::Image>().IsEnabled());
}

// Counts the purchases of an upgrade button that stands in the middle of the canvas, where Hold
// presses.
class UpgradeButtonTest : public Testing::KitTest {
protected:
    void Make(UpgradeButtonPurchaseMode mode, std::function<bool()> stop = {}) {
        const auto buy = [this] {
            ++_purchases;
            // Read through the fixture at each purchase, so a test can replace _afterPurchase
            // after the button has been made.
            _afterPurchase();
        };
        _button = Create<WidgetUpgradeButton>("WidgetUpgradeButton", buy, mode, stop, "Soft", "Hire");
    }

    /// The purchases of one press.
    int Hold(double seconds, const std::function<void()>& beforeRelease = [] {}) {
        // The count starts anew for each press, which also restarts a stop condition that reads
        // it.
        _purchases = 0;
        Mouse.Press(MiddleOf(Host.Canvas));
        Host.Wait(seconds);
        beforeRelease();
        Mouse.Release();
        // Waits another second after the release, so that a repeat that failed to end would show
        // up in the count.
        Host.Wait(1);
        return _purchases;
    }

    Engine::Handle<WidgetUpgradeButton> _button;
    std::function<void()> _afterPurchase = [] {};
    int _purchases = 0;
};

TEST_F(UpgradeButtonTest, ASingleButtonBuysOncePerClickIfItCanBePaid) {
    Make(UpgradeButtonPurchaseMode::Single);
    EXPECT_EQ(Hold(1), 1);
    // With false as the last argument the press buys nothing.
    _button->SetPrice(10, true, false);
    EXPECT_EQ(Hold(0), 0);
    _button->SetMax();
    EXPECT_THAT(Texts(*_button), ElementsAre("Max"));
}

TEST_F(UpgradeButtonTest, ItsButtonKeepsTheAnchorsThatItsTemplateGaveIt) {
    Make(UpgradeButtonPurchaseMode::Single);
    const auto& face = _button->GetObject().Find("Button")->GetComponent<Engine::RectTransform>();
    EXPECT_EQ(face.AnchorMin(), Engine::Vector2(0));
    EXPECT_EQ(face.AnchorMax(), Engine::Vector2(1));
    EXPECT_EQ(face.Size(), _button->GetRectTransform().Size());
}

// A short press buys once, on its release. Held for a second, it gives 3: two repeats and the
// release.
TEST_F(UpgradeButtonTest, AHoldRepeatsEverFasterAndBuysOnceMoreOnRelease) {
    Make(UpgradeButtonPurchaseMode::Multiple);
    EXPECT_EQ(Hold(0.1), 1);
    EXPECT_EQ(Hold(1), 3);
    // Both holds include one purchase on release, so the difference leaves the 60 repeats of the
    // ninth second. Hold resets its count, so the order in which the two calls run does not
    // matter.
    EXPECT_EQ(Hold(9) - Hold(8), 60);
}

// Moving away, losing the focus or becoming non-interactable before the release each cancel the
// purchase. The plain press in between shows that a cancelled one leaves the button usable.
TEST_F(UpgradeButtonTest, APressThatIsCutShortBuysNothing) {
    Make(UpgradeButtonPurchaseMode::Multiple);
    EXPECT_EQ(Hold(0.1, [this] { Mouse.MoveBy({40, 0}, 2); }), 0);
    EXPECT_EQ(Hold(0.1,
                   [this] {
                       Engine::Input::PostFocus(false);
                       Host.Wait(1);
                       Engine::Input::PostFocus(true);
                   }),
              0);
    EXPECT_EQ(Hold(0.1), 1);
    EXPECT_EQ(Hold(0.1, [this] { _button->SetInteractable(false); }), 0);
}

// The stop condition holds at two purchases, and the release must not add a third.
TEST_F(UpgradeButtonTest, ARepeatEndsWhenAskedToAndWhenItsButtonGoes) {
    Make(UpgradeButtonPurchaseMode::Multiple, [this] { return _purchases == 2; });
    EXPECT_EQ(Hold(2), 2);

    _afterPurchase = [this] { _button->GetObject().SetActive(false); };
    EXPECT_EQ(Hold(2), 1);
    _button->GetObject().SetActive(true);

    // The widget is closed from inside its own purchase callback, so neither the repeat nor the
    // later release may buy again.
    _afterPurchase = [this] { Host.Views().CloseWidget(_button); };
    EXPECT_EQ(Hold(2), 1);
}

} // namespace
} // namespace Ui
