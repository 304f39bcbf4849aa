/*
 * Feeds mouse, wheel, keyboard and focus input to a UI and checks what the controls make of it.
 * Most tests work on the Gallery template, some with an extra piece built from JSON. Input is
 * either posted straight to the queue, and then needs a step to take effect, or given through the
 * test mouse. Click handlers add to a counter in the fixture.
 */
#include "engine/input/fingers.h"
#include "engine/scene/object.h"
#include "engine/scene/template.h"
#include "engine/ui/canvases.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/label.h"
#include "support/test_engine.h"
#include "support/test_pointer.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::ElementsAre;
using Testing::MiddleOf;

class UiInputTest : public testing::Test {
protected:
    template <typename T>
    T& Part(std::string_view name) {
        // Find gives a pointer that is used unchecked, so the name must exist in the gallery.
        return Gallery.Find(name)->GetComponent<T>();
    }

    void CountClicksOn(std::string_view name) {
        Part<Button>(name).OnClick.Subscribe([this] { ++Clicks; });
    }

    // The order of these members matters: the mouse and the gallery need a running engine, and are
    // destroyed before it.
    Testing::TestEngine Test;
    Testing::TestMouse Mouse{Test};
    Object& Gallery = Instantiate(*Assets::Load<Template>("Gallery"));
    int Clicks = 0;
};

TEST_F(UiInputTest, RayCastsGoTopmostFirstAndRespectMasksGroupsAndSorting) {
    // All pieces cover the point (5, 5) or seem to. Raised comes first through its own sorting
    // order of 2, although it is the first sibling, and Inner comes before its parent Low. The
    // others must not be hit: a group that lets rays through, a child cut off by a mask of 10
    // units in the middle of the screen, a scale of zero, and an inactive object.
    Object& stack = Test.Instantiate(R"({"RectTransform": {}, "Canvas": {"sortingOrder": 1}, "children": [
        {"name": "Raised", "HitArea": {}, "Canvas": {"overrideSorting": true, "sortingOrder": 2}},
        {"name": "Low", "HitArea": {}, "children": [{"name": "Inner", "HitArea": {}}]},
        {"CanvasGroup": {"blocksRaycasts": false}, "children": [{"HitArea": {}}]},
        {"RectTransform": {"size": 10}, "Mask": {}, "children": [{"RectTransform": {"size": 5000}, "HitArea": {}}]},
        {"RectTransform": {"scale": 0}, "HitArea": {}},
        {"HitArea": {}, "active": false}]})");
    EXPECT_THAT(Canvases::Raycast({5, 5}), ElementsAre(stack.Find("Raised"), stack.Find("Inner"), stack.Find("Low")));
}

TEST_F(UiInputTest, ClicksBubbleUpAndSurviveComingAllAtOnce) {
    CountClicksOn("First");
    // The pointer is over the icon, a child of the button, so the click has to travel up to be
    // counted.
    Input::PostMouseMove(MiddleOf(*Gallery.Find("First/Icon")));
    for (const bool down : {true, false, true, false}) {
        Input::PostMouseButton(MouseButton::Left, down);
    }
    // Queued behind both clicks before a single step has run. If the last pointer position were
    // applied to the whole queue, the clicks would miss the button.
    Input::PostMouseMove({0, 0});
    Test.Step(5);
    EXPECT_EQ(Clicks, 2);
}

TEST_F(UiInputTest, AButtonMayDestroyEverythingFromItsClick) {
    // A handle can be asked whether its object still lives; the reference Gallery must not be used
    // after the click.
    const Handle<Object> gallery = &Gallery;
    // The button is destroyed while it is still calling this handler.
    Part<Button>("First").OnClick.Subscribe([this] { DestroyImmediate(Gallery); });
    Mouse.Click(*Gallery.Find("First"));
    Test.Step();
    EXPECT_FALSE(gallery);
}

TEST_F(UiInputTest, AListTakesTheDragFromItsButtonAndCoastsToItsEnd) {
    CountClicksOn("Second");
    const auto& scroll = Part<ScrollView>("Scroll");
    Mouse.Press(MiddleOf(*Gallery.Find("Second")));
    // Six units are too few to begin a drag, so the press stays a click and the list remains at 1,
    // its top.
    Mouse.MoveBy({0, 6}, 2);
    Mouse.Release();
    EXPECT_EQ(Clicks, 1) << "a shaky press is still a click";
    EXPECT_EQ(scroll.VerticalNormalizedPosition(), 1);

    Mouse.Press(MiddleOf(*Gallery.Find("Second")));
    // Far enough for the list to take over the press, so the button gets no second click.
    Mouse.MoveBy({0, 45}, 3);
    Mouse.Release();
    EXPECT_EQ(Clicks, 1);
    EXPECT_THAT(scroll.VerticalNormalizedPosition(), testing::AllOf(testing::Gt(0), testing::Lt(1)));

    Test.Wait(3);
    // The list has coasted on after the release until the bottom of its last row meets the bottom
    // of the viewport, and there it stands still.
    EXPECT_NEAR(Part<RectTransform>("Last").ScreenRect().Min.y, scroll.Viewport().ScreenRect().Min.y, 0.1);
    EXPECT_EQ(scroll.Velocity(), Vector2(0));
}

TEST_F(UiInputTest, TheWheelScrollsWithinTheEnds) {
    auto& scroll = Part<ScrollView>("Scroll");
    // The pointer must be over the list for the wheel to reach it.
    Input::PostMouseMove(MiddleOf(scroll.GetObject()));
    Input::PostWheel({0, -1});
    Test.Wait(1);
    EXPECT_NEAR(scroll.Content().AnchoredPosition().y, 240, 1);
    // Far more than the way back, so the content has to stop at its start, 0.
    Input::PostWheel({0, 50});
    Test.Wait(1);
    EXPECT_NEAR(scroll.Content().AnchoredPosition().y, 0, 0.1);

    // A position set from code must hold through the next second, without leftover motion from the
    // wheel.
    scroll.SetVerticalNormalizedPosition(0.25f);
    Test.Wait(1);
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 0.25, 1e-4);
}

TEST_F(UiInputTest, ASliderFollowsThePointerWithinItsRange) {
    const auto& slider = Part<Slider>("Slider");
    Mouse.Press(MiddleOf(slider.GetObject()));
    EXPECT_NEAR(slider.Value(), 0.5, 1e-3);
    // Goes past the end of the slider: the value stops at 1, and the handle at x = 420 no longer
    // follows the pointer.
    Mouse.MoveBy({260, 0});
    EXPECT_EQ(slider.Value(), 1);
    EXPECT_NEAR(MiddleOf(*Gallery.Find("Handle")).x, 420, 0.1);
}

TEST_F(UiInputTest, ADropdownOpensAboveAllAndClosesOnAnyClick) {
    CountClicksOn("Last");
    Object& box = Test.Instantiate(R"({"RectTransform": {"size": [900, 130]}, "HitArea": {},
        "Dropdown": {"item": "GalleryRow", "options": ["English", "Русский"]}, "children": [
            {"name": "Caption", "Label": {}},
            {"name": "List", "RectTransform": {"anchor": "fill-bottom", "pivot": "top"}, "Column": {},
             "ContentFitter": {"height": true}}]})",
                                   &Gallery);
    std::vector<int> chosen;
    box.GetComponent<Dropdown>().OnValueChanged.Subscribe([&](int index) { chosen.push_back(index); });
    Object& list = *box.Find("List");

    Mouse.Click(box);
    // A click outside closes the list without a choice, which is why just one index is recorded at
    // the end.
    Mouse.Click(Vector2(5, 5));
    EXPECT_FALSE(list.IsActiveSelf());

    Mouse.Click(box);
    // The last row is the second option, so the index reported is 1, counted from zero.
    Mouse.Click(*list.Children().back());
    EXPECT_FALSE(list.IsActiveSelf());
    EXPECT_THAT(chosen, ElementsAre(1));
    EXPECT_EQ(box.Find("Caption")->GetComponent<Label>().Text(), "Русский");
}

TEST_F(UiInputTest, AFieldTakesKeysInOrderWhileSelected) {
    Object& form = Test.Instantiate(R"({"RectTransform": {}, "Row": {}, "children": [
        {"LayoutElement": {"grow": 1}, "HitArea": {}, "InputField": {}, "children": [{"name": "Label", "Label": {}}]},
        {"LayoutElement": {"grow": 1}, "HitArea": {}, "Toggle": {}, "children": [{"name": "Checkmark"}]}]})",
                                    &Gallery);
    Mouse.Click(form.Child(0));
    // Text and keys wait in one order: "ёж" loses its last letter to Backspace, a whole character
    // of two bytes, and "1" then makes "ё1". Were all the text applied first, the result would
    // differ.
    Input::PostText("ёж");
    Input::PostKey(Key::Backspace, true);
    Input::PostText("1");
    Test.Step(3);
    // Selects the toggle, so the field no longer hears the "2" that follows.
    Mouse.Click(form.Child(1));
    Input::PostText("2");
    Test.Step();
    EXPECT_EQ(form.Child(0).GetComponent<InputField>().Text(), "ё1");
    EXPECT_TRUE(form.Child(1).GetComponent<Toggle>().IsOn());
    EXPECT_TRUE(form.Find("Checkmark")->IsActiveSelf());
}

TEST_F(UiInputTest, OnlyAShortStillPressIsATap) {
    std::string heard;
    // Each press writes one group: d when it starts over the world or D over the UI, t for a tap,
    // and u with a space when it ends. A tap is thus reported before its release.
    Fingers::OnDown().Subscribe([&](const Finger& finger) { heard += finger.StartedOverUi ? "D" : "d"; });
    Fingers::OnTap().Subscribe([&](const Finger&) { heard += "t"; });
    Fingers::OnUp().Subscribe([&](const Finger&) { heard += "u "; });
    const Vector2 world(5, 5);

    Mouse.Click(world);
    Mouse.Click(*Gallery.Find("First"));
    Mouse.Press(world);
    // A press that travels 60 units is no tap, nor is the next one, which is held for a second.
    Mouse.MoveBy({60, 0});
    Mouse.Release();
    Mouse.Press(world);
    Test.Wait(1);
    Mouse.Release();
    Mouse.Press(world);
    // Losing the focus ends the press, so its u is heard without a release of the button.
    Test.Runtime().SetFocused(false);
    Test.Step();
    EXPECT_EQ(heard, "dtu Dtu du du du ");
}

} // namespace
} // namespace Engine
