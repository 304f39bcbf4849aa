/*
 * Feeds made-up mouse, touch and wheel input to the camera controller and checks where the camera
 * ends up, or which ground point it looks at. The fixture builds the canvases, the camera and a
 * default area, then makes that area current before each test. Areas supply the limits, the start
 * view and the layer mask; drags, zooms, scrolls and follows work within them. Input takes effect
 * as frames are stepped, so tests wait for a movement to settle before they compare positions. One
 * test needs no fixture and checks the limit arithmetic of an area alone.
 */
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/system/window.h"
#include "support/test_pointer.h"
#include "support/test_ui.h"
#include "ui/framework/ui_manager.h"
#include "view/camera/camera_controller.h"
#include "view/camera/camera_soft_follow_controller.h"
#include "view/world/world_space_interactive.h"

#include <gmock/gmock.h>

namespace Game::FeaturesView {
namespace {

using namespace Engine;

// The empty description makes gmock build the failure text from the matcher's name and arguments;
// the line written to the listener adds the actual distance.
MATCHER_P2(IsNear, point, tolerance, "") {
    *result_listener << "which is " << distance(arg, point) << " away";
    return distance(arg, point) <= tolerance;
}

/// The game's own camera and area, over an empty world.
class CameraTest : public testing::Test {
protected:
    CameraTest() {
        _ui.Canvas.SetName("Canvas");
        _ui.Instantiate(R"({"RectTransform": {}, "Canvas": {}})").SetName("CanvasEffects");
        _ui.Instantiate(R"({"EventSystem": {}, "SmartMultitouchInputModule": {}})");
        // The UI manager is created here, not along with the other members, so it comes into being
        // after both canvases have their names.
        _ui.Bind(_uiManager.emplace(), _controller);
        _controller.Init(_camera);
        Use(_area);
        _ui.Step(2);
    }

    // Makes the area current and puts the camera there at once. `SetData` alone only switches the
    // area, which the transition test relies on to animate the way there.
    void Use(CameraSettingsProvider& provider) {
        _controller.SetData(provider);
        _controller.SetToCurrentSettingsImmediate(true);
    }

    CameraSettingsProvider& AddArea(const std::string& settings) {
        // `settings` is pasted into the template as it stands, so it has to be a complete JSON
        // object.
        return _ui
            .Instantiate(R"({"use": "CameraArea", "LevelCameraSettingsProvider": {"areaSettings": )" + settings + "}}")
            .GetComponent<CameraSettingsProvider>();
    }

    CameraSettingsProvider& AddFixedArea() {
        // Lies far from the default area, so a camera that failed to switch, or to stay, would
        // miss it by hundreds of units.
        return AddArea(R"({"IsFixedState": true, "StartPosition": [400, 10, 0], "StartRotation": [24, 0, 0],
                           "StartOrthographicSize": 5, "OverrideLayerMask": true, "LayerMask": ["LootBox"]})");
    }

    /// Counts the taps on a slab under the middle of the view.
    void AddSlab(int priority, float height, int& taps) {
        // Doubled braces are literal ones for `fmt`; the two single pairs take the height and the
        // priority. Slabs share the same place, so a taller one is nearer to the camera. `taps` is
        // held by reference and must outlive the clicks.
        Object& slab = _ui.Instantiate(
            fmt::format(R"({{"BoxCollider": {{"size": [50, {}, 50]}}, "WorldSpaceInteractive": {{"priority": {}}}}})",
                        height, priority));
        slab.GetComponent<WorldSpaceInteractive>().Init([&taps] { ++taps; });
    }

    void Pinch(float fromGap, float toGap) {
        constexpr int Frames = 10;
        // Frame 0 puts both fingers down, frames 1 to 10 move them and frame 11 lifts them. For a
        // pinch from 100 to 140, frame 5 has a gap of 120, with each finger 60 from the middle, so
        // the centre of the pinch stays still.
        for (int frame = 0; frame <= Frames + 1; ++frame) {
            const TouchPhase held = frame == 0 ? TouchPhase::Began : TouchPhase::Moved;
            const TouchPhase phase = frame > Frames ? TouchPhase::Ended : held;
            const Vector2 half(Lerp(fromGap, toGap, static_cast<float>(frame) / Frames) / 2, 0);
            Input::PostTouch({0, phase, _middle - half});
            Input::PostTouch({1, phase, _middle + half});
            _ui.Step();
        }
        _ui.Wait(1);
    }

    void TurnWheel(float notches) {
        // The wheel acts where the pointer is, so the pointer is put in the middle first.
        Input::PostMouseMove(_middle);
        Input::PostWheel({0, notches});
        _ui.Wait(1);
    }

    Vector3 Ground() const { return _controller.GetRaycastPointPosition(); }
    Vector3 Position() const { return _controller.CurrentCameraPosition(); }

    // The order of these members matters: the references below are initialised from `_ui` and from
    // each other, and `_ui` is destroyed after the mouse and the UI manager.
    Testing::TestUi _ui;
    Testing::TestMouse _mouse{_ui};
    std::optional<Ui::UiManager> _uiManager;
    Camera& _camera = _ui.Instantiate(R"({"use": "MainCamera"})").GetComponent<Camera>();
    CameraController& _controller = _camera.GetObject().GetComponent<CameraController>();
    CameraSettingsProvider& _area = _ui.Instantiate(R"({"use": "CameraArea"})").GetComponent<CameraSettingsProvider>();
    const CameraAreaSettings& _settings = _area.GetSettings();
    const Vector2 _middle = Vector2(Window::Size()) / 2.0f;
};

TEST(CameraAreaTest, LimitsNarrowWithHeightAndAreTestedInTheAreasFrame) {
    // Sizes are full widths, so x may reach 10 either way at height 10 and 5 at height 20.
    CameraAreaSettings area{.BottomRect = {{0, 10, 0}, {20, 40}}, .TopRect = {{0, 20, 0}, {10, 40}}};
    const std::array<Vector3, 3> cases[] = {
        {Vector3(4, 12, -7), {4, 12, -7}, {0, 0, 0}},
        {Vector3(13, 5, 0), {10, 10, 0}, {3, 0, 0}},
        {Vector3(-8, 30, 22), {-5, 20, 20}, {-3, 0, 2}},
        {Vector3(9, 15, 0), {7.5f, 15, 0}, {1.5f, 0, 0}},
    };
    for (const float degrees : {0.0f, 45.0f}) {
        area.AreaRotation = {0, degrees, 0};
        for (const auto& [position, limited, beyond] : cases) {
            Vector3 limitBreak;
            // Positions go through the area's rotation, but `limitBreak` is compared as it is, so
            // it is given in the area's own frame. The height is clamped too, yet its excess is
            // not reported.
            EXPECT_THAT(area.ApplyLimits(area.AreaToWorld(position), limitBreak),
                        IsNear(area.AreaToWorld(limited), 1e-3f));
            EXPECT_THAT(limitBreak, IsNear(beyond, 1e-3f));
        }
    }
}

TEST_F(CameraTest, TheGroundFollowsThePointerAndSlidesOnOnlyAfterAFling) {
    const Vector2 way(90, -140);
    const Vector3 grabbed = _controller.GetRaycastPointPosition(_middle);
    _mouse.Press(_middle);
    _mouse.MoveBy(way, 10);
    // Holding still before letting go takes the speed out of the drag, so the ground stays exactly
    // under the pointer.
    _ui.Wait(0.5);
    _mouse.Release();
    _ui.Wait(1);
    EXPECT_THAT(_controller.GetRaycastPointPosition(_middle + way), IsNear(grabbed, 0.01f));

    _mouse.Press(_middle + way);
    _mouse.MoveBy(-way / 2.0f, 5);
    _mouse.Release();
    _ui.Wait(3);
    // The second drag goes halfway back, so the grabbed point would stop 70 below the middle if
    // nothing slid. It must have moved at least 50 further, and after that it has to come to rest.
    EXPECT_GT(_camera.WorldToScreenPoint(grabbed).y, _middle.y + way.y / 2 + 50);
    const Vector3 rest = Position();
    _ui.Wait(1);
    EXPECT_THAT(Position(), IsNear(rest, 1e-3f));
}

TEST_F(CameraTest, AFingerHeldThroughAScrollDoesNotFlingTheViewAfterIt) {
    const Vector3 target = Ground() + Vector3(3, 0, 2);
    _mouse.Press(_middle);
    _mouse.MoveBy({40, 0}, 4);
    _controller.ScrollTo(target, _settings.StartOrthographicSize, 0.5f);
    // The finger keeps moving during the scroll. Neither this movement nor the speed it built up
    // may reach the camera when the finger is lifted after the scroll.
    _mouse.MoveBy({0, 300}, 10);
    while (_controller.IsInScrollToTransition()) {
        _ui.Step();
    }
    _mouse.Release();
    _ui.Wait(2);
    EXPECT_THAT(Ground(), IsNear(target, 0.05f));
}

TEST_F(CameraTest, ADragPastTheEdgeSpringsStraightOutAndComesBack) {
    // A target far outside is clamped, which leaves the camera at the very edge of its range.
    _controller.ScrollToImmediate({500, 0, -500}, _settings.MinOrthographicSize);
    const Vector3 edge = Position();
    _mouse.Press(_middle);
    _mouse.MoveBy({-250, 0}, 10);
    const Vector3 beyond = Position() - edge;
    EXPECT_GT(length(beyond), 0.5f);
    // Only the sideways pull shows: the camera leaves the edge along its own right axis, with no
    // drift along the other one.
    EXPECT_THAT(Normalized(beyond), IsNear(_camera.GetTransform().Right(), 0.01f));

    _mouse.Release();
    _ui.Wait(1);
    EXPECT_THAT(Position(), IsNear(edge, 0.01f));
}

TEST_F(CameraTest, PinchAndWheelZoomAboutTheMiddleWithinTheRange) {
    const Vector3 ground = Ground();
    Pinch(100, 140);
    EXPECT_LT(_camera.OrthographicSize(), _settings.StartOrthographicSize - 1);
    // The gap grows 25 times over, far more than the range allows, so the size stops at its
    // minimum. Height and size are linked: the smallest size lies at the bottom rectangle and the
    // largest at the top one.
    Pinch(20, 500);
    EXPECT_NEAR(_camera.OrthographicSize(), _settings.MinOrthographicSize, 0.01f);
    EXPECT_NEAR(Position().y, _settings.BottomRect.Center.y, 0.01f);

    TurnWheel(-100);
    EXPECT_NEAR(_camera.OrthographicSize(), _settings.MaxOrthographicSize, 0.01f);
    EXPECT_NEAR(Position().y, _settings.TopRect.Center.y, 0.01f);
    EXPECT_THAT(Ground(), IsNear(ground, 0.01f));

    int changes = 0;
    _controller.OnCameraTargetSizeChanged.Subscribe([&](float) { ++changes; });
    // The camera is already at its largest size, so this turn changes nothing and raises no event;
    // the turn back raises one.
    TurnWheel(-1);
    TurnWheel(1);
    EXPECT_EQ(changes, 1);
}

TEST_F(CameraTest, APerspectiveZoomStopsAtTheLowestHeightWithoutSlidingOn) {
    Use(AddArea(R"({"IsOrthographic": false, "StartPosition": [0, 20, -20], "StartRotation": [45, 0, 0],
                    "BottomRect": {"Center": [0, 10, 0], "Size": 100}, "TopRect": {"Center": [0, 30, 0], "Size": 100}})"));
    TurnWheel(100);
    // The camera looks down at 45 degrees, so going from height 20 to 10 takes it 10 forward, from
    // z -20 to -10. If only the height were clamped, it would go on sliding forward.
    EXPECT_THAT(Position(), IsNear(Vector3(0, 10, -10), 0.01f));
    _controller.ScrollToImmediate({5, 0, 5}, 30);
    EXPECT_THAT(Ground(), IsNear(Vector3(5, 0, 5), 0.01f));
    EXPECT_NEAR(_controller.GetZoomValue(), 30, 0.01f);
}

TEST_F(CameraTest, AnAllowedStillTapClicksTheHighestPriorityRatherThanTheNearest) {
    int near = 0;
    int far = 0;
    AddSlab(1, 4, near);
    AddSlab(5, 1, far);
    _mouse.Click(_middle);
    // Taps on the world are off until they are allowed, so the first click reaches no slab.
    EXPECT_EQ(far, 0);

    _controller.SetInteractiveClickAllowed(true);
    _mouse.Click(_middle);
    EXPECT_EQ(far, 1);

    _mouse.Press(_middle);
    // Neither press is a tap: the first moves 18 pixels, the second stays still but lasts half a
    // second.
    _mouse.MoveBy({18, 0}, 2);
    _mouse.Release();
    _mouse.Press(_middle);
    _ui.Wait(0.5);
    _mouse.Release();
    EXPECT_EQ(far, 1);
    EXPECT_EQ(near, 0);
}

TEST_F(CameraTest, OnSceneWidgetsPassDragsButNoTapsAndAPanelAboveThemPassesNothing) {
    int taps = 0;
    AddSlab(1, 1, taps);
    _controller.SetInteractiveClickAllowed(true);
    // Tries a tap, a drag and a wheel turn in one go and tells whether the camera moved. The wait
    // before the release keeps a fling out of the result.
    const auto moves = [&] {
        const Vector3 before = Position();
        _mouse.Click(_middle);
        _mouse.Press(_middle);
        _mouse.MoveBy({30, 0}, 5);
        _ui.Wait(0.5);
        _mouse.Release();
        TurnWheel(1);
        return distance(before, Position()) > 0.1f;
    };
    _ui.Instantiate(R"({"RectTransform": {}, "HitArea": {}, "tag": "OnSceneWidget"})", &_ui.Canvas);
    EXPECT_TRUE(moves());
    // Created later under the same canvas, so it lies above the tagged widget and takes the input
    // first.
    _ui.Instantiate(R"({"RectTransform": {}, "HitArea": {}})", &_ui.Canvas);
    EXPECT_FALSE(moves());
    EXPECT_EQ(taps, 0);
}

TEST_F(CameraTest, AScrollBringsItsTargetUnderTheScreenPointAndOnlyTheLastCallsBack) {
    const Vector3 target(12, 0, 9);
    const Vector2 focus = _middle + Vector2(0, 200);
    std::string completed;
    _controller.ScrollTo({0, 0, 9}, 100, 1, [&] { completed += "replaced"; });
    _ui.Wait(0.1);
    // Replaces the scroll that began 0.1 seconds earlier, whose callback must then never run.
    _controller.ScrollToNoZoomScreenPosition(target, focus, 1, [&] { completed += "last"; }, true);
    _ui.Wait(2);
    EXPECT_EQ(completed, "last");
    // The target ends up under the given point, 200 pixels from the middle, rather than at the
    // centre of the view.
    EXPECT_THAT(_controller.GetRaycastPointPosition(focus), IsNear(target, 0.01f));
    EXPECT_FALSE(_controller.IsLocked());
}

TEST_F(CameraTest, OnlyANewTouchEndsASoftFollowAndNoneEndsAHardOne) {
    const Vector3 target(12, 0, 9);
    int completions = 0;
    // This finger is already down when the follow starts, so lifting it must not end the follow.
    // The click afterwards is a new touch and does end it, without running the callback.
    _mouse.Press(_middle);
    _controller.StartSoftFollow([&] { return target; }, 9, 1, 5, [&] { ++completions; });
    _ui.Wait(0.1);
    _mouse.Release();
    _ui.Step();
    EXPECT_TRUE(_controller.IsLocked());
    _mouse.Click(_middle);
    EXPECT_FALSE(_controller.IsLocked());
    EXPECT_EQ(completions, 0);

    _mouse.Press(_middle);
    _ui.Step(2);
    _controller.StartFollow([&] { return target; }, 9, 0.5f, 0.5f, [&] { ++completions; });
    // A hard follow ignores the drag, reaches its target and zoom, and calls back once.
    _mouse.MoveBy({200, 200}, 20);
    _ui.Wait(2);
    EXPECT_EQ(completions, 1);
    EXPECT_THAT(Ground(), IsNear(target, 0.01f));
    EXPECT_NEAR(_camera.OrthographicSize(), 9, 0.01f);
}

TEST_F(CameraTest, AScriptedFollowWaitsForItsTargetAndOutlivesIt) {
    CameraSoftFollowController script;
    script.Init();
    script.StartFollow({.StartDelay = 1, .TargetId = "Ship", .ZoomValue = 9, .ZoomTime = 0.5f, .FollowTime = 3});
    _ui.Wait(2);
    // The delay is over after one second, but nothing is bound as "Ship" yet, so the camera has
    // not left its start.
    EXPECT_THAT(Position(), IsNear(_settings.StartPosition, 1e-3f));

    Object& ship = Object::Create("Ship");
    _ui.Targets.Bind(&ship, ship.GetTransform(), "Ship", false);
    _ui.Wait(1);
    ship.GetTransform().SetPosition({9, 0, 12});
    // Gives the follow two frames to read the new position before the ship is destroyed; it must
    // then finish at the last place it saw.
    _ui.Step(2);
    Destroy(ship);
    _ui.Wait(3);
    EXPECT_THAT(Ground(), IsNear(Vector3(9, 0, 12), 0.01f));
}

TEST_F(CameraTest, AFixedAreaHoldsTheCameraAndTheLevelsViewComesBackAfterIt) {
    _controller.ScrollToImmediate({12, 0, 9}, 15);
    const Vector3 left = Position();
    // Has to come before the switch: this saved view is what the area returns to below.
    _controller.SaveCurrentLastPositionToCurrentProvider();
    Use(AddFixedArea());
    // In a fixed area neither the pinch nor the scripted scroll may move the camera.
    Pinch(100, 400);
    _controller.ScrollTo({0, 0, 0}, 9, 0.2f);
    _ui.Wait(1);
    EXPECT_THAT(Position(), IsNear(Vector3(400, 10, 0), 1e-3f));
    EXPECT_EQ(_camera.CullingMask(), LayerMask{Layer::LootBox});

    Use(_area);
    EXPECT_THAT(Position(), IsNear(left, 1e-3f));
    EXPECT_EQ(_camera.OrthographicSize(), 15);
    EXPECT_EQ(_camera.CullingMask(), LayerMask::All());

    // Drops the saved view, so using the area again leads to its start position.
    _controller.ResetLastPositionToDefault(_area);
    Use(_area);
    EXPECT_THAT(Position(), IsNear(_settings.StartPosition, 1e-3f));
}

TEST_F(CameraTest, ATransitionRisesCallsBackAndSinksIntoTheNewArea) {
    float heightAtCallback = 0;
    // Switches the area without moving the camera; the coroutine below does the moving.
    _controller.SetData(AddFixedArea());
    Core::ProcessAggregator processes(_ui.Scheduler.Coroutines);
    processes.RegisterCoroutine(_controller.ProcessTransitionToCurrent([&] { heightAtCallback = Position().y; }));
    _ui.Wait(3);
    EXPECT_TRUE(_controller.IsInScrollToTransition());
    _ui.Wait(1);
    EXPECT_FALSE(_controller.IsLocked());
    // The callback runs near height 30, well above the new area's 10, so the camera is still to
    // sink when it is called.
    EXPECT_NEAR(heightAtCallback, 30, 0.1f);
    EXPECT_THAT(Position(), IsNear(Vector3(400, 10, 0), 1e-3f));
    EXPECT_EQ(_camera.OrthographicSize(), 5);
}

} // namespace
} // namespace Game::FeaturesView
