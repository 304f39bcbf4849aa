/*
 * Checks how tutorials find UI elements by id and lift them out of their layout. The aggregator
 * maps ids to transforms; the swapper moves an element under another parent, leaves a placeholder
 * where it was and later puts it back. The fixture's small canvas gives both real elements to work
 * on, and Places compares the screen before and after a swap.
 */
#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"
#include "support/test_engine.h"
#include "tutorial/hard_tutorial_aggregator.h"
#include "tutorial/hard_tutorial_proxy_swapper_manager.h"

#include <gmock/gmock.h>

namespace Game::HardTutorials {
namespace {

using Engine::RectTransform;

class TutorialTargets : public testing::Test {
protected:
    TutorialTargets() { _engine.Step(); }

    RectTransform& Rect(std::string_view name) const { return RectTransform::Of(*_canvas.Find(name)); }

    /// After a layout: the corners of all that can be lifted, and of their neighbour.
    std::vector<long> Places() {
        // The layout is only current after a frame, so one is run before reading.
        _engine.Step();
        std::vector<long> places;
        for (const RectTransform* rect : {&_first, &_stretched, &_badge, &_last}) {
            const Engine::Rect box = rect->ScreenRect();
            for (const float edge : {box.Min.x, box.Min.y, box.Max().x, box.Max().y}) {
                // Whole pixels, so that rounding errors from changing parents do not count as
                // movement. Four edges of four elements give 16 numbers.
                places.push_back(std::lround(edge));
            }
        }
        return places;
    }

    Testing::TestEngine _engine;
    // The row is scaled and offset, so a lift must convert between parents. First grows into free
    // space, Badge is ignored by the layout and Stretched sits inside Last: three different ways
    // of being placed.
    Engine::Object& _canvas = _engine.Instantiate(R"({"RectTransform": {}, "Canvas": {}, "children": [
        {"name": "Row", "RectTransform": {"size": [400, 100], "at": [10, 20], "scale": 2}, "Row": {}, "children": [
            {"name": "First", "LayoutElement": {"grow": 1}},
            {"name": "Badge", "RectTransform": {"anchor": "top-left", "size": 20}, "LayoutElement": {"ignore": true}},
            {"name": "Last", "RectTransform": {"size": 80}, "children": [{"name": "Stretched"}]}]},
        {"name": "Fade"}]})");
    RectTransform& _first = Rect("First");
    RectTransform& _stretched = Rect("Stretched");
    RectTransform& _badge = Rect("Badge");
    RectTransform& _last = Rect("Last");
    Engine::Object& _row = *_canvas.Find("Row");
    Engine::Object& _fade = *_canvas.Find("Fade");
    HardTutorialProxySwapperManager _swaps;
};

TEST_F(TutorialTargets, AnIdHasOneTargetWhichOnlyForceReplaces) {
    HardTutorialAggregator targets;
    targets.Bind(&_first, _first, "Id", false);
    // Without force the earlier target stays, and this call is no error.
    targets.Bind(&_last, _last, "Id", false);
    EXPECT_EQ(targets.TryResolveId<Engine::Transform>("Id"), &_first);
    targets.Bind(&_last, _last, "Id", true);
    // Removes only what the first owner bound; the id now belongs to the last one and survives.
    targets.Unbind(&_first);
    EXPECT_EQ(targets.TryResolveId<RectTransform>("Id"), &_last);
    EXPECT_FALSE(targets.GetBinding<RectTransform>(&_first, "Id"));

    // A plain object has no RectTransform, so the id is known but cannot be resolved as one.
    targets.Bind(this, Engine::Object::Create("Plain").GetTransform(), "Plain", false);
    EXPECT_THROW(targets.TryResolveId<RectTransform>("Plain"), Engine::InvalidOperationException);
    // Destroying the target ends its binding without an Unbind.
    Engine::DestroyImmediate(_last.GetObject());
    EXPECT_FALSE(targets.HasBindingId("Id"));
}

TEST_F(TutorialTargets, NothingMovesOnTheScreenWhenElementsAreLiftedOrPutBack) {
    const auto places = Places();
    _swaps.Swap("A", _first, _fade);
    _swaps.Swap("B", _stretched, _fade);
    _swaps.Swap("C", _badge, _fade);
    // A key in use is refused before anything moves, so the fade keeps three children.
    EXPECT_THROW(_swaps.Swap("A", _last, _fade), Engine::ArgumentException);
    EXPECT_EQ(_fade.ChildCount(), 3);
    EXPECT_EQ(Places(), places);

    _swaps.SwapBack("A");
    EXPECT_THROW(_swaps.SwapBack("A"), Engine::ArgumentException);
    // Puts back B and C, the two still lifted. The row's count of three then shows that no
    // placeholder remains.
    _swaps.SwapBackAll();
    EXPECT_EQ(Places(), places);
    EXPECT_EQ(_fade.ChildCount(), 0);
    EXPECT_EQ(_row.ChildCount(), 3);
    EXPECT_EQ(_first.GetObject().SiblingIndex(), 0);
}

TEST_F(TutorialTargets, AnElementThatLeftMeanwhileOnlyLosesItsPlaceholder) {
    _swaps.Swap("A", _first, _fade);
    _swaps.Swap("B", _last, _fade);
    Engine::DestroyImmediate(_first.GetObject());
    // The element has a new parent of its own, and putting all back must not pull it into the row
    // again.
    _last.GetObject().SetParent(&_canvas);
    _swaps.SwapBackAll();
    // Of the three children only Badge is left: First is destroyed, Last has moved, and both
    // placeholders are gone.
    EXPECT_EQ(_row.ChildCount(), 1);
}

} // namespace
} // namespace Game::HardTutorials
