/*
 * Exercises small helpers in three groups: the ring buffer, plane geometry, and text or scene
 * utilities. The pure helpers are called directly with worked values, while those that need
 * objects, a camera or frames get a test engine first. Scene tests build their objects from JSON
 * text and then compare names, order or positions. Several tests run as a sequence, where each
 * check starts from the state the one before it left.
 */
#include "core/helpers/color_helper.h"
#include "core/helpers/crypto_helper.h"
#include "core/helpers/intersection_2d.h"
#include "core/helpers/mailto_helper.h"
#include "core/helpers/object_extensions.h"
#include "core/helpers/ring_buffer.h"
#include "core/helpers/scroll_rect_extensions.h"
#include "core/helpers/smallest_enclosing_circle.h"
#include "core/helpers/transform_extensions.h"
#include "core/tools/runtime_screenshot_maker.h"
#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/system/desktop.h"
#include "engine/system/window.h"
#include "engine/ui/controls/scroll_view.h"
#include "support/test_engine.h"

#include <gmock/gmock.h>

namespace Core {

struct Pet : PolymorphicRecord {};
struct Cat : Pet {};
struct Dog : Pet {};
// The return type alone carries the list, so no body is needed as long as nothing calls the
// function. Cat stands first, and the naming test takes it from the front.
Kinds<Cat, Dog> KindsOf(const Pet*);

namespace {

using glm::vec2;
using testing::ElementsAre;

// Copies the buffer out from oldest to newest. The vector must have its full size beforehand,
// because CopyTo writes into existing elements.
std::vector<int> Items(const RingBuffer<int>& buffer) {
    std::vector<int> items(buffer.Size());
    buffer.CopyTo(items, 0);
    return items;
}

TEST(RingBuffer, KeepsItsOrderAcrossTheSeam) {
    RingBuffer<int> buffer(3, true);
    for (const int item : {1, 2, 3, 4, 5}) {
        buffer.Put(item);
    }
    // Five puts into three slots overwrite 1 and 2, so the oldest item no longer sits in the first
    // slot.
    EXPECT_THAT(Items(buffer), ElementsAre(3, 4, 5));
    EXPECT_FALSE(buffer.Remove(1));
    EXPECT_TRUE(buffer.Remove(3));
    buffer.Put(6);
    // After 3 is removed and 6 added the buffer holds 4, 5, 6. Get takes the oldest out, which
    // leaves 5 and 6.
    EXPECT_EQ(buffer.Get(), 4);
    EXPECT_FALSE(buffer.Contains(4));
    EXPECT_THAT(Items(buffer), ElementsAre(5, 6));
}

TEST(RingBuffer, RefusesWhenFullOrEmpty) {
    RingBuffer<int> buffer(1);
    buffer.Put(1);
    // Without the second constructor argument a full buffer refuses the new item and keeps what it
    // has.
    EXPECT_THROW(buffer.Put(2), Engine::Exception);
    EXPECT_THAT(Items(buffer), ElementsAre(1));
    buffer.Clear();
    EXPECT_THROW(buffer.Get(), Engine::Exception);
    // With no slots there is no oldest item to overwrite, so even an overwriting buffer has to
    // refuse.
    EXPECT_THROW(RingBuffer<int>(0, true).Put(1), Engine::Exception);
}

TEST(Geometry, SegmentsMeetCrossOverlapOrShrinkToPoints) {
    // Meeting is empty where the segments do not touch. For an overlap it is the middle of the
    // shared stretch: 0 to 2 and 3 to 1 share 1 to 2, which gives 1.5. A segment whose ends
    // coincide counts as a point and meets the other only if it lies on it.
    const struct {
        vec2 A, B, C, D;
        std::optional<vec2> Meeting;
    } cases[] = {
        {{0, 0}, {2, 0}, {1, -1}, {1, 1}, vec2(1, 0)},
        {{0, 0}, {2, 0}, {3, -1}, {3, 1}, {}},
        {{0, 0}, {2, 0}, {3, 0}, {1, 0}, vec2(1.5f, 0)},
        {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {}},
        {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {}},
        {{1, 0}, {1, 0}, {0, 0}, {2, 0}, vec2(1, 0)},
        {{1, 1}, {1, 1}, {0, 0}, {2, 0}, {}},
        {{1, 1}, {1, 1}, {1, 1}, {1, 1}, vec2(1, 1)},
    };
    for (const auto& each : cases) {
        // The pointer difference prints the index of the failing case.
        EXPECT_EQ(Intersection2d::IntersectLineSegments2D(each.A, each.B, each.C, each.D), each.Meeting)
            << &each - cases;
    }
}

TEST(Geometry, TheEnclosingCircleIsTheSmallest) {
    EXPECT_FALSE(SmallestEnclosingCircle::MakeCircle({}).IsValid());
    // Three points on one line have no circle through them.
    EXPECT_FALSE(SmallestEnclosingCircle::MakeCircumcircle({0, 0}, {1, 1}, {2, 2}).IsValid());
    for (int seed = 0; seed < 20; ++seed) {
        Engine::Random::Seed(seed);
        // Three points of an acute triangle, 5 from (1, 2), among others within.
        std::vector<vec2> points{{1, 7}, {5, -1}, {-2, -2}};
        for (int count = 0; count < 20; ++count) {
            // These lie at most 3 from (1, 2) on each axis, so at most about 4.24 away and inside
            // the circle of radius 5. The answer is therefore the same for each seed.
            points.emplace_back(Engine::Random::Range(-2.0f, 4.0f), Engine::Random::Range(-1.0f, 5.0f));
        }
        const Circle circle = SmallestEnclosingCircle::MakeCircle(points);
        EXPECT_NEAR(circle.Radius, 5, 1e-4);
        EXPECT_LT(glm::distance(circle.Center, vec2(1, 2)), 1e-4);
    }
}

TEST(Geometry, AViewportPointIsCastToTheGround) {
    Testing::TestEngine engine;
    const auto& camera =
        engine.Instantiate(R"({"Transform": {"position": [3, 10, 0], "rotation": [45, 0, 0]}, "Camera": {}})")
            .GetComponent<Engine::Camera>();
    // From height 10, looking 45 degrees down, the ray meets the ground 10 units ahead, at the
    // camera's own x of 3.
    EXPECT_LT(glm::distance(Intersection2d::CastViewportPointToGround(camera, vec2(0.5f)), {3, 0, 10}), 1e-3);
}

TEST(TextHelpers, ColoursAndDigests) {
    // Channels are clamped to 0..1 before scaling: 2 becomes FF, -1 becomes 00, and 0.5 * 255 =
    // 127.5 rounds to 128, which is 80.
    EXPECT_EQ(ColorHelper::ToHex({2, -1, 0.5f, 1}), "FF0080FF");
    EXPECT_EQ(ColorHelper::ToColor("ff0080FF"), Engine::Color(1, 0, 128 / 255.0f, 1));
    // Six digits fill the low end of an eight-digit value, 00FF00FF, so this is opaque green and
    // not magenta.
    EXPECT_EQ(ColorHelper::ToColor("FF00FF"), Engine::Color(0, 1, 0, 1));
    for (const char* bad : {"#FF0080", "FF0080FF0", "12 34"}) {
        EXPECT_THROW(ColorHelper::ToColor(bad), Engine::ArgumentException) << bad;
    }
    EXPECT_EQ(CryptoHelper::ComputeSHA256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(TextHelpers, TypesAndObjectsHaveReadableNames) {
    using namespace TypeExtentions;
    // Namespaces and the default template arguments behind std::string are left out of the name.
    EXPECT_EQ(ReadableName(typeid(std::pair<Circle, RingBuffer<std::string>>)), "pair<Circle, RingBuffer<string>>");
    EXPECT_EQ(ReadableName(typeid(unsigned char)), "unsigned char");

    const auto kinds = GetClassesImplementedAnInterface<Pet>();
    ASSERT_EQ(kinds.size(), 2);
    EXPECT_EQ(TypeAndAssemblyName(*kinds.front()), "Core.Cat, Game");

    const Testing::TestEngine engine;
    Engine::Object& child = Engine::Object::Create("B", &Engine::Object::Create("A"));
    EXPECT_EQ(ObjectExtensions::ScenicName(child.GetTransform()), "A/B (Transform)");
}

TEST(TextHelpers, AMailAddressCannotAddFields) {
    std::string link;
    // The launcher is replaced so that the link is caught instead of opened. The lambda refers to
    // the local link, so it has to be taken out again before the test ends.
    Engine::Desktop::SetLauncher([&](const std::vector<std::string>& command) {
        link = command.back();
        return true;
    });
    MailtoHelper::SendMail("a?bcc=x@sushi.test", "Hi there", "1+1&2");
    Engine::Desktop::SetLauncher({});
    EXPECT_EQ(link, "mailto:a%3Fbcc%3Dx@sushi.test?subject=Hi%20there&body=1%2B1%262");
}

TEST(SceneHelpers, AnObjectLandsNextToItsTargetFromEitherSide) {
    Testing::TestEngine engine;
    const Engine::Object& row = engine.Instantiate(R"({"children": [{"name": "a"}, {"name": "b"}, {"name": "c"}]})");
    // Moves one child next to another and returns the new order. The row is not reset between
    // calls, so each expected order follows from the previous one.
    const auto place = [&](const char* current, const char* target, bool before) {
        TransformExtensions::SetTransformAfterOrBefore(*row.Find(current), *row.Find(target), before);
        return row.Child(0).Name() + row.Child(1).Name() + row.Child(2).Name();
    };
    EXPECT_EQ(place("c", "a", true), "cab");
    EXPECT_EQ(place("c", "b", true), "acb");
    // The child is already in its place, and a repeat must not shift it.
    EXPECT_EQ(place("c", "b", true), "acb");
    EXPECT_EQ(place("a", "b", false), "cba");
    EXPECT_EQ(place("a", "c", false), "cab");
    EXPECT_THAT(ObjectExtensions::ScenicName(row.Child(0).GetTransform()), testing::EndsWith("/c (Transform)"));
}

TEST(SceneHelpers, ScrollPositionsAlsoWhenTheContentJustFits) {
    using namespace ScrollRectExtensions;
    Testing::TestEngine engine;
    auto& scroll =
        engine
            .Instantiate(R"({"RectTransform": {"size": 100}, "ScrollView": {"horizontal": true}, "children": [
        {"name": "Content", "RectTransform": {"anchor": "top-left", "size": 500}}]})")
            .GetComponent<Engine::ScrollView>();
    scroll.SetHorizontalNormalizedPosition(0.5f);
    // The view is 100 wide over 500 of content, which leaves 400 to scroll. Centring on 150 puts
    // the left edge at 100, and 100 / 400 = 0.25.
    EXPECT_FLOAT_EQ(PositionOfCenterHorizontally(scroll, 150), 0.25f);
    // Vertical positions count from the bottom, so the same distance from the top gives 1 - 0.25.
    EXPECT_FLOAT_EQ(PositionOfCenterVertically(scroll, -150), 0.75f);
    // At 0.5 the view covers 200 to 300. An item of 20 around 110 starts at 100, so the view moves
    // there: 100 / 400. Around 250 it is already visible and nothing moves. Around 390 it ends at
    // 400, so the view starts at 300: 300 / 400.
    EXPECT_FLOAT_EQ(PositionOfVisibilityHorizontally(scroll, 110, 20), 0.25f);
    EXPECT_FLOAT_EQ(PositionOfVisibilityHorizontally(scroll, 250, 20), 0.5f);
    EXPECT_FLOAT_EQ(PositionOfVisibilityHorizontally(scroll, 390, 20), 0.75f);
    EXPECT_FALSE(PositionToLeftOrRight(scroll, 450, 20, 5).Left);
    EXPECT_FALSE(IsFullyVisible(scroll, 205, 20));

    // Content as large as the view leaves nothing to scroll, and dividing by that distance would
    // be a division by zero. The start of the content is expected instead: 0 for left, 1 for top.
    scroll.Content().SetSizeDelta(vec2(100));
    EXPECT_EQ(PositionOfCenterHorizontally(scroll, 50), 0);
    EXPECT_EQ(PositionOfCenterVertically(scroll, -50), 1);
    EXPECT_EQ(PositionOfRowVertically(2, 3, 1), 1);
}

TEST(SceneHelpers, AScreenshotComesAtTheEndOfTheFrame) {
    Testing::TestEngine engine;
    int width = 0;
    RuntimeScreenshotMaker::CaptureScreenshot([&](const Engine::Bitmap& picture) { width = picture.Width; });
    EXPECT_EQ(width, 0);
    engine.Step();
    EXPECT_EQ(width, Engine::Window::Size().x);
}

} // namespace
} // namespace Core
