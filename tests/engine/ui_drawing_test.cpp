/*
 * Renders small scenes built from JSON and checks the pixels of a screenshot, or the counters of a
 * drawn frame. Colours are compared exactly, so a count leaves out pixels that are blended at an
 * edge. Each test builds its own engine before it creates any object.
 */
#include "engine/render/graphics.h"
#include "engine/scene/object.h"
#include "engine/scene/template.h"
#include "engine/ui/label.h"
#include "support/test_engine.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::ElementsAre;

// Rows of the bitmap run from the top while the UI measures from the bottom, so y is flipped: in a
// picture 960 high, 0 reads row 959. Alpha is left out.
std::array<int, 3> ColorAt(const Bitmap& picture, int x, int yFromBottom) {
    const std::uint8_t* pixel = picture.Pixel(x, picture.Height - 1 - yFromBottom);
    return {pixel[0], pixel[1], pixel[2]};
}

int CountPixels(const Bitmap& picture, std::array<int, 3> color) {
    int count = 0;
    for (int y = 0; y < picture.Height; ++y) {
        for (int x = 0; x < picture.Width; ++x) {
            count += ColorAt(picture, x, y) == color ? 1 : 0;
        }
    }
    return count;
}

TEST(UiDrawingTest, ClipsFillsFadesAndGreys) {
    Testing::TestEngine test;
    // The five cells stand side by side along the bottom, 100 pixels each, so the third spans x
    // from 200 to 300. The black image behind them gives the blended colours a known ground.
    test.Instantiate(R"({"RectTransform": {}, "Canvas": {}, "Image": {"color": "#000000"},
        "Grid": {"cellSize": 100, "align": "bottom-left"}, "children": [
            {"Mask": {}, "children": [{"RectTransform": {"size": 400, "rotation": [0, 0, 30]}, "Image": {"color": "#FF0000"}}]},
            {"Image": {"color": "#00FF00", "fillAmount": 0.25, "fillDirection": "Down"}},
            {"Image": {"color": "#0000FF", "fillAmount": 0.25, "fillDirection": "Radial"}},
            {"CanvasGroup": {"alpha": 0.5}, "children": [{"CanvasGroup": {"alpha": 0.4}, "Image": {}}]},
            {"Image": {"color": "#00FF00"}, "GreyOut": {}}]})");
    const Bitmap picture = Graphics::CaptureScreenshot();
    // The turned square is far larger than its cell, so exactly the cell remains of it.
    EXPECT_EQ(CountPixels(picture, {255, 0, 0}), 100 * 100);
    // A quarter filled downwards is the top 25 rows. The greyed cell has the same colour but must
    // not add to this count.
    EXPECT_EQ(CountPixels(picture, {0, 255, 0}), 100 * 25);
    EXPECT_THAT(ColorAt(picture, 150, 90), ElementsAre(0, 255, 0));
    EXPECT_EQ(CountPixels(picture, {0, 0, 255}), 50 * 50);
    // The radial quarter is the upper right one, around the cell's middle at (250, 50).
    EXPECT_THAT(ColorAt(picture, 275, 75), ElementsAre(0, 0, 255));
    // Nested groups multiply: 0.5 * 0.4 = 0.2 of white over black, and 0.2 * 255 = 51.
    EXPECT_THAT(ColorAt(picture, 350, 50), ElementsAre(51, 51, 51));
    // Grey is the brightness of the green: 0.587 * 255 = 149.7, rounded to 150.
    EXPECT_THAT(ColorAt(picture, 450, 50), ElementsAre(150, 150, 150));
}

TEST(UiDrawingTest, TextHasItsOutlineColoursAndVisibleCount) {
    Testing::TestEngine test;
    auto& label = test.Instantiate(R"({"RectTransform": {}, "Canvas": {}, "Label": {"size": 100, "color": "#FF0000",
        "text": "Ж<color=#00FF00>Ж</color>", "outline": 0.1, "outlineColor": "#0000FF"}})")
                      .GetComponent<Label>();
    const Bitmap whole = Graphics::CaptureScreenshot();
    const int red = CountPixels(whole, {255, 0, 0});
    EXPECT_GT(red, 1000);
    EXPECT_NEAR(CountPixels(whole, {0, 255, 0}), red, red / 10.0);
    EXPECT_GT(CountPixels(whole, {0, 0, 255}), red);

    label.SetMaxVisibleCharacters(1);
    const Bitmap begun = Graphics::CaptureScreenshot();
    // An equal count needs the first letter to be drawn just as before, although the second is now
    // hidden.
    EXPECT_EQ(CountPixels(begun, {255, 0, 0}), red);
    EXPECT_EQ(CountPixels(begun, {0, 255, 0}), 0);
}

TEST(UiDrawingTest, TheWholeGalleryIsOneDrawCall) {
    Testing::TestEngine test;
    Instantiate(*Assets::Load<Template>("Gallery"));
    Graphics::DrawFrame();
    EXPECT_EQ(DrawStats::Current().DrawCalls, 1);
    // Guards against an empty frame, which would also need few draw calls.
    EXPECT_GT(DrawStats::Current().Triangles, 500);
}

} // namespace
} // namespace Engine
