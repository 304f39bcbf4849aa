/*
 * Feeds touches, mouse input, focus changes and keys to the multitouch input module and checks
 * which objects hear of them. Receivers on a full-screen surface and on a button above it append
 * words such as "button-down " to one string, which records both the target and the order. The
 * module's own touch, press and click counts are checked beside it. Input is only queued when
 * posted, so the engine has to step before a result can be read.
 */
#include "engine/scene/object.h"
#include "engine/ui/controls/slider.h"
#include "support/test_engine.h"
#include "support/test_pointer.h"
#include "ui/framework/smart_multitouch_input_module.h"
#include "ui/kit/input/input_receiver.h"

#include <gtest/gtest.h>

namespace Ui {
namespace {

using namespace Engine;

/// A surface that covers the screen, with a button in its middle.
class InputModuleTest : public testing::Test {
protected:
    // Lies outside the button, which is 100 wide around OnButton.
    static constexpr Vector2 OnSurface{20, 20};
    static constexpr Vector2 OnButton{270, 480};

    InputModuleTest() {
        // The members are built before this body runs, so the screen and its receivers already
        // exist.
        for (const auto& child : Screen.Children()) {
            auto& receiver = child->GetComponent<InputReceiver>();
            Record(receiver.OnPointerDownEvent, child->Name() + "-down ");
            Record(receiver.OnPointerUpEvent, child->Name() + "-up ");
            Record(receiver.OnPointerClickEvent, child->Name() + "-click ");
        }
    }

    void Record(InputReceiver::PointerGameEvent& event, const std::string& word) {
        // The word is captured by value because the caller passes a temporary. The event is copied
        // so that a test can inspect it after the dispatch has ended.
        event.Subscribe([this, word](const PointerEvent& pointer) {
            Heard += word;
            Last = pointer;
        });
    }

    // Steps one frame, so the touch has been handled on return and the counts of the current frame
    // belong to it.
    void Touch(int id, TouchPhase phase, Vector2 position) {
        Input::PostTouch({id, phase, position});
        Test.Step();
    }

    // Before the engine, whose teardown releases the pointers that are still down.
    std::string Heard;
    PointerEvent Last;
    Testing::TestEngine Test;
    Testing::TestMouse Mouse{Test};
    Object& Screen = Test.Instantiate(R"({"RectTransform": {}, "Canvas": {}, "EventSystem": {},
        "SmartMultitouchInputModule": {}, "children": [
            {"name": "surface", "HitArea": {}, "InputReceiver": {}},
            {"name": "button", "RectTransform": {"size": 100}, "HitArea": {}, "InputReceiver": {}}]})");
    SmartMultitouchInputModule& Module = Screen.GetComponent<SmartMultitouchInputModule>();
};

// The second finger lands on the button, yet the surface hears it, since that is what the first
// finger hit. The third is neither delivered nor counted.
TEST_F(InputModuleTest, ASecondFingerReachesOnlyWhatTheFirstHitAndAThirdNothing) {
    Touch(0, TouchPhase::Began, OnSurface);
    Touch(1, TouchPhase::Began, OnButton);
    Touch(2, TouchPhase::Began, OnButton);
    EXPECT_EQ(Heard, "surface-down surface-down ");
    EXPECT_EQ(SmartMultitouchInputModule::TouchCount(), 2);
}

// With the first finger on the button, a second one on the surface is heard by nobody. It still
// raises the press count and the touch count until it is lifted.
TEST_F(InputModuleTest, ASecondFingerBesideTheFirstsObjectOnlyCounts) {
    Touch(0, TouchPhase::Began, OnButton);
    Touch(1, TouchPhase::Began, OnSurface);
    EXPECT_EQ(Module.PressCountCurrentFrame(), 1);
    Touch(1, TouchPhase::Ended, OnSurface);
    EXPECT_EQ(Heard, "button-down ");
    EXPECT_EQ(SmartMultitouchInputModule::TouchCount(), 1);
}

// The module's click count lasts for a frame, so it is 0 again after the next press. The drag's
// release adds none, although the event itself carries a ClickCount of 2 because its press
// followed the first click.
TEST_F(InputModuleTest, CountsTapsButNotDrags) {
    Mouse.Click(OnButton);
    EXPECT_EQ(Module.ClickCountCurrentFrame(), 1);
    EXPECT_EQ(SmartMultitouchInputModule::TouchCount(), 0);
    Mouse.Press(OnButton);
    EXPECT_EQ(Module.ClickCountCurrentFrame(), 0);
    EXPECT_EQ(SmartMultitouchInputModule::TouchCount(), 1);
    Mouse.MoveBy({30, 0});
    Mouse.Release();
    EXPECT_EQ(Last.ClickCount, 2);
    EXPECT_EQ(Module.ClickCountCurrentFrame(), 0);
}

// The button must get an up event marked as cancelled, so that it does not stay pressed, and no
// click. The real release afterwards has nothing left to end.
TEST_F(InputModuleTest, LosingTheFocusReleasesWithoutAClick) {
    Mouse.Press(OnButton);
    Test.Runtime().SetFocused(false);
    Test.Runtime().SetFocused(true);
    Test.Step(2);
    EXPECT_EQ(Heard, "button-down button-up ");
    EXPECT_TRUE(Last.Cancelled);
    Mouse.Release();
    EXPECT_EQ(Heard, "button-down button-up ");
}

// ResetTouches ends the held touch with an up and a click. The click handler calls it again, so
// the touch must already be settled by then, or the click would repeat itself. The finger's real
// end must add nothing either.
TEST_F(InputModuleTest, ResetTouchesClicksOnceEvenFromInsideTheClick) {
    Screen.Find("button")->GetComponent<InputReceiver>().OnPointerClickEvent.Subscribe(
        [this](const PointerEvent&) { Module.ResetTouches(); });
    Touch(0, TouchPhase::Began, OnButton);
    Module.ResetTouches();
    EXPECT_EQ(Heard, "button-down button-up button-click ");
    Touch(0, TouchPhase::Ended, OnButton);
    EXPECT_EQ(Heard, "button-down button-up button-click ");
    EXPECT_EQ(Module.ClickCountCurrentFrame(), 1);
}

// The press itself moves the slider by 0.1, and no repeat has come after 0.45 seconds. The next
// 0.25 seconds bring two repeats, which makes 0.3.
TEST_F(InputModuleTest, AHeldArrowKeyRepeatsAfterADelay) {
    Object& slider = Test.Instantiate(R"({"RectTransform": {}, "Slider": {},
        "children": [{"name": "Fill", "Image": {}}, {"name": "Handle"}]})",
                                      &Screen);
    Test.Wait(1);
    EventSystem::Current()->SetSelected(&slider);
    Input::PostKey(Key::Right, true);
    Test.Wait(0.45);
    EXPECT_FLOAT_EQ(slider.GetComponent<Slider>().Value(), 0.1f);
    Test.Wait(0.25);
    EXPECT_FLOAT_EQ(slider.GetComponent<Slider>().Value(), 0.3f);
}

} // namespace
} // namespace Ui
