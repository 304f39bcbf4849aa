/*
 * Exercises single interface components on a bare canvas: dragging, snapping, greying,
 * highlighting and curve scaling. Each test builds its object from JSON under the shared screen,
 * then moves the mouse or lets time pass and reads the resulting position, scale or colour. No
 * game context or widget system is involved.
 */
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "support/test_engine.h"
#include "support/test_pointer.h"
#include "ui/kit/effects/grayscale_effects.h"
#include "ui/kit/effects/highlight_effect.h"
#include "ui/kit/input/drag_and_drop_input_handler.h"
#include "ui/kit/input/snap_scroll_rect.h"

#include <gmock/gmock.h>

namespace Ui {
namespace {

using namespace Engine;

// The mouse and the screen are both made from the engine, so Test must stay declared before them.
class UiComponentsTest : public testing::Test {
protected:
    Object& Show(const std::string& json) { return Test.Instantiate(json, &Screen); }

    // Moves in four steps, then rests for half a second, so the pointer is no longer moving when
    // it is released. A zero offset makes a click.
    void Swipe(Vector2 offset) {
        Mouse.Press({270, 480});
        Mouse.MoveBy(offset, 4);
        Test.Wait(0.5);
        Mouse.Release();
    }

    Testing::TestEngine Test;
    Testing::TestMouse Mouse{Test};
    Object& Screen =
        Test.Instantiate(R"({"RectTransform": {}, "Canvas": {}, "EventSystem": {}, "PointerInputModule": {}})");
};

// The item claims vertical drags, while the list scrolls horizontally. A swipe of (40, 80) is
// mostly vertical and goes to the item, leaving the list at 0; one of (80, 20) is mostly
// horizontal and scrolls the list without another word from the item.
TEST_F(UiComponentsTest, ADraggableItemLeavesTheOtherAxisToItsList) {
    Object& list = Show(R"({"RectTransform": {}, "ScrollView": {"horizontal": true, "vertical": false}, "children": [
        {"name": "Content", "RectTransform": {"size": 2000}, "HitArea": {}, "DragAndDropInputHandler": {"rect": ".."}}]})");
    std::string heard;
    const auto say = [&heard](const char* word) { return [&heard, word](PointerEvent&) { heard += word; }; };
    auto& handler = list.Child(0).GetComponent<DragAndDropInputHandler>();
    // One of the callbacks is null, and the vertical swipe has to get by without it.
    handler.SetData(DragAxis::Vertical, &list, say("click "), say("begin "), nullptr, say("drop "));
    handler.SetDragFallbackAvailable(true);

    Swipe({0, 0});
    Swipe({40, 80});
    EXPECT_EQ(RectTransform::Of(list.Child(0)).AnchoredPosition().x, 0);
    Swipe({80, 20});
    EXPECT_NEAR(RectTransform::Of(list.Child(0)).AnchoredPosition().x, 60, 1);
    EXPECT_EQ(heard, "click begin drop ");
}

// The cells are 540 wide, so a swipe of 400 covers about 0.74 of a cell and the list settles on
// element 1. The change must be announced once, and the middle of that cell must come to rest at
// 270, half a cell from the left edge.
TEST_F(UiComponentsTest, ASnappingListSettlesOnTheNearestElement) {
    Object& list =
        Show(R"({"RectTransform": {}, "SnapScrollRect": {"horizontal": true, "vertical": false}, "children": [
        {"name": "Content", "RectTransform": {"anchor": "left", "pivot": "top-left", "size": [1620, 100]},
         "Grid": {"cellSize": [540, 100]}, "children": [{}, {}, {}]}]})");
    std::vector<int> changes;
    list.GetComponent<SnapScrollRect>().OnCurrentElementChanged.Subscribe([&](int index) { changes.push_back(index); });
    Swipe({-400, 0});
    Test.Wait(2);
    EXPECT_THAT(changes, testing::ElementsAre(1));
    EXPECT_NEAR(Testing::MiddleOf(list.Child(0).Child(1)).x, 270, 0.5);
}

// The effect is set while the object has never been active, and must still show afterwards. Red
// (1, 0, 0) becomes its mean, a third in each channel, with full alpha; switching the effect off
// restores the colour along with its alpha of 0.5.
TEST_F(UiComponentsTest, GreyIsOpaqueAndWorksBeforeTheFirstShowing) {
    Object& icon = Show(
        R"({"RectTransform": {}, "active": false, "ImageGrayscaleEffect": {}, "Image": {"color": "#FF0000/0.5"}})");
    icon.GetComponent<GrayscaleEffectBase>().SetEffect(true);
    icon.SetActive(true);
    EXPECT_EQ(icon.GetComponent<Image>().GetColor(), (Color{1 / 3.0f, 1 / 3.0f, 1 / 3.0f, 1}));
    icon.GetComponent<GrayscaleEffectBase>().SetEffect(false);
    EXPECT_EQ(icon.GetComponent<Image>().GetColor(), (Color{1, 0, 0, 0.5f}));
}

// After 0.35 seconds the card is at its peak. By 0.75 it must be back at exactly its first scale
// and colour, with no remainder.
TEST_F(UiComponentsTest, AHighlightSwellsAndComesBack) {
    Object& card = Show(R"({"RectTransform": {}, "Image": {}, "HighlightEffect": {"imageHighlight": "."}})");
    card.GetComponent<HighlightEffect>().Highlight();
    Test.Wait(0.35);
    EXPECT_FLOAT_EQ(card.GetTransform().LocalScale().x, 1.03f);
    EXPECT_FLOAT_EQ(card.GetComponent<Image>().GetColor().B, 168 / 255.0f);
    Test.Wait(0.4);
    EXPECT_EQ(card.GetTransform().LocalScale().x, 1);
    EXPECT_EQ(card.GetComponent<Image>().GetColor(), Color());
}

// The curve's times are seconds, not shares of the loop: it rises until 0.5, falls until 1 and
// rests until 2. The waits add up to 0.25, 0.5, 1.5 and 2.5 seconds, so the last reading is the
// peak of the second loop.
TEST_F(UiComponentsTest, ACurveScalePulsesOnceInEachLoop) {
    const Object& badge = Show(R"({"RectTransform": {},
        "CurveScale": {"loopDuration": 2, "vectorTo": 3, "curve": [[0, 0], [0.5, 1], [1, 0]]}})");
    for (const auto& [seconds, scale] : {std::pair(0.25, 2), {0.25, 3}, {1, 1}, {1, 3}}) {
        Test.Wait(seconds);
        EXPECT_NEAR(badge.GetTransform().LocalScale().x, scale, 0.11);
    }
}

} // namespace
} // namespace Ui
