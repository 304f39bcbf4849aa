/*
 * Builds rectangles, layouts and labels from JSON and checks the boxes or lines that come out.
 * Most tests go through Show, which adds a piece to a canvas filling the screen, and then Box,
 * which brings the layout up to date and reads the result. Boxes are given as left, bottom, width
 * and height, measured from the lower left corner.
 */
#include "engine/scene/object.h"
#include "engine/system/window.h"
#include "engine/ui/canvases.h"
#include "engine/ui/label.h"
#include "support/test_engine.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::ElementsAre;

/// Canvas units are pixels here, on a screen of 540 x 960.
class UiLayoutTest : public testing::Test {
protected:
    Object& Show(const std::string& json) { return Test.Instantiate(json, &Screen); }

    static std::array<long, 4> Box(const Object& object) {
        // Changes to objects reach their rectangles in this update; without it the box could be
        // read from before the change.
        Canvases::Update();
        const Rect box = RectTransform::Of(object).ScreenRect();
        return {std::lround(box.Min.x), std::lround(box.Min.y), std::lround(box.Size.x), std::lround(box.Size.y)};
    }

    Testing::TestEngine Test;
    Object& Screen = Test.Instantiate(R"({"RectTransform": {}, "Canvas": {}})");
};

TEST_F(UiLayoutTest, ShorthandsPlaceARectangle) {
    // Four margins go left, bottom, right, top: 540 - 10 - 30 = 500 wide and 960 - 20 - 40 = 900
    // high. A sized box sits in the middle unless anchored: (540 - 100) / 2 + 5 = 225. At the top
    // right, the margin pushes inwards: 540 - 100 - 10 = 430. A pivot in the center puts half of
    // the box beyond the left edge, at -20. Four anchor numbers are fractions of the parent, here
    // its lower right quarter, from x = 270, which the margin then shrinks.
    const std::vector<std::pair<std::string, std::array<long, 4>>> cases{
        {R"({})", {0, 0, 540, 960}},
        {R"({"margin": [10, 20, 30, 40]})", {10, 20, 500, 900}},
        {R"({"size": [100, 60], "at": [5, -5]})", {225, 445, 100, 60}},
        {R"({"anchor": "top-right", "size": 100, "margin": 10})", {430, 850, 100, 100}},
        {R"({"anchor": "fill-bottom", "size": [0, 80], "margin": [20, 10]})", {20, 10, 500, 80}},
        {R"({"anchor": "left", "pivot": "center", "size": 40})", {-20, 460, 40, 40}},
        {R"({"anchor": [0.5, 0, 1, 0.5], "pivot": "top-left", "margin": 10})", {280, 10, 250, 460}}};
    for (const auto& [fields, box] : cases) {
        EXPECT_EQ(Box(Show(R"({"RectTransform": )" + fields + "}")), box) << fields;
    }
    // An unknown anchor name is refused, not replaced by a default.
    EXPECT_THROW(Show(R"({"RectTransform": {"anchor": "middle"}})"), ContentException);
}

TEST_F(UiLayoutTest, AScaledCanvasFollowsTheScreen) {
    // The screen is a third of the reference size, so 360 units become 120 pixels.
    Object& canvas = Test.Instantiate(R"({"RectTransform": {}, "Canvas": {"referenceSize": [1620, 2880]},
        "children": [{"RectTransform": {"anchor": "top-right", "size": 360}}]})");
    EXPECT_THAT(Box(canvas.Child(0)), ElementsAre(420, 840, 120, 120));
    // The smaller ratio decides: 720 / 2880 = 0.25 against 1280 / 1620 = 0.79, so 360 units become
    // 90 pixels.
    Window::SetSize({1280, 720});
    EXPECT_THAT(Box(canvas.Child(0)), ElementsAre(1190, 630, 90, 90));
}

TEST_F(UiLayoutTest, ARowSharesOutItsRoomAndFollowsItsChildren) {
    // Padding leaves 480, two gaps leave 460 and the fixed child leaves 360, which is shared 1 to
    // 2 as 120 and 240. The fixed child keeps its height and is centred: (100 - 40) / 2 = 30. The
    // ignored child takes no share and no gap, and fills the row.
    Object& row = Show(R"({"RectTransform": {"anchor": "bottom-left", "size": [500, 100]},
        "Row": {"padding": 10, "spacing": 10}, "children": [
            {"RectTransform": {"size": [100, 40]}},
            {"LayoutElement": {"grow": 1}},
            {"LayoutElement": {"grow": 2}},
            {"LayoutElement": {"ignore": true}}]})");
    EXPECT_THAT(Box(row.Child(0)), ElementsAre(10, 30, 100, 40));
    EXPECT_THAT(Box(row.Child(1)), ElementsAre(120, 10, 120, 80));
    EXPECT_THAT(Box(row.Child(2)), ElementsAre(250, 10, 240, 80));
    EXPECT_THAT(Box(row.Child(3)), ElementsAre(0, 0, 500, 100));

    // One gap and one growing child remain: 480 - 100 - 10 = 370.
    row.Child(1).SetActive(false);
    EXPECT_THAT(Box(row.Child(2)), ElementsAre(120, 10, 370, 80));

    row.Child(2).SetParent(&Screen);
    EXPECT_THAT(Box(Screen.Child(1)), ElementsAre(120, 10, 370, 80)) << "lifted out, it stays as it was";
    // With nothing left to grow, the fixed child is centred: (500 - 100) / 2 = 200.
    EXPECT_THAT(Box(row.Child(0)), ElementsAre(200, 30, 100, 40));
}

TEST_F(UiLayoutTest, AGridWrapsAndItsFitterTakesTheHeight) {
    Object& grid = Show(R"({"RectTransform": {"anchor": "fill-top"}, "ContentFitter": {"height": true},
        "Grid": {"cellSize": [200, 100], "spacing": 20}, "children": [{}, {}, {}]})");
    // Two cells and a gap take 420 of the 540, and a third would need 640, so there are two lines:
    // 100 + 20 + 100 = 220, hanging from the top at 960.
    EXPECT_THAT(Box(grid), ElementsAre(0, 740, 540, 220));
    EXPECT_THAT(Box(grid.Child(1)), ElementsAre(280, 860, 200, 100));
    // Each line is centred by itself, so the lone cell starts at (540 - 200) / 2 = 170.
    EXPECT_THAT(Box(grid.Child(2)), ElementsAre(170, 740, 200, 100));
}

TEST_F(UiLayoutTest, AWrappedTextMakesItsNestedLayoutsTaller) {
    Object& panel = Show(R"({"RectTransform": {"size": [300, 0]}, "Column": {}, "ContentFitter": {"height": true},
        "children": [{"Row": {}, "children": [
            {"RectTransform": {"size": [100, 10]}},
            {"name": "Text", "Label": {"text": "Rice", "size": 40, "lineSpacing": 1.25}}]}]})");
    // One line is 40 * 1.25 = 50 high. The longer text gets 300 - 100 = 200 of width and breaks
    // into three lines, and that height has to pass through the row and the column to the panel.
    EXPECT_EQ(Box(panel)[3], 50);
    panel.Find("Text")->GetComponent<Label>().SetText("Salmon shrimp seaweed");
    EXPECT_EQ(Box(panel)[3], 150);
    EXPECT_EQ(Box(*panel.Find("Text"))[2], 200);
}

TEST_F(UiLayoutTest, ALabelShrinksBeforeItSplitsAWord) {
    auto& label = Show(R"({"RectTransform": {"size": [200, 44]}, "Label": {"size": 40}})").GetComponent<Label>();
    label.SetText("Eel");
    EXPECT_EQ(label.Block().Size, 40);

    label.SetText("Улучшения");
    EXPECT_LT(label.Block().Size, 40);
    ASSERT_EQ(label.Block().Lines.size(), 1);
    // Line widths are in units of the font size, so the product is in pixels: the word was shrunk
    // just enough to fill the 200 available.
    EXPECT_NEAR(label.Block().Lines[0].Width * label.Block().Size, 198, 2);

    label.SetText("Достопримечательностями");
    // Shrinking stops at 20, half the size asked for; the word is still too wide there and is
    // split.
    EXPECT_EQ(label.Block().Size, 20);
    EXPECT_EQ(label.Block().Lines.size(), 2);
}

TEST_F(UiLayoutTest, TextIsDecodedWithItsTagsAndBreaks) {
    // The colour tag is consumed and colours the A. The unknown tag stays as text and is
    // capitalised with the rest. A stray byte and a character cut short at the end each become
    // U+FFFD.
    const ShapedText text("ёж<color=#00FF00>a</color>\xFF<b>\n\nz\xD0", Font::Default(), true, true);
    std::u32string codes;
    std::ranges::transform(text.Characters(), std::back_inserter(codes), &ShapedCharacter::Code);
    EXPECT_EQ(codes, U"ЁЖA\uFFFD<B>\n\nZ\uFFFD");
    EXPECT_EQ(text.Characters()[2].OwnColor, (Color{0, 1, 0, 1}));
    EXPECT_FALSE(text.Characters()[3].OwnColor);
    EXPECT_EQ(text.BreakLines(100, true).size(), 3);
    // Seven characters, then an empty line, then two more: 7 + 1 + 2 = 10.
    EXPECT_EQ(text.BreakLines(0, true).size(), 10) << "with no room, one character to a line";
}

} // namespace
} // namespace Engine
