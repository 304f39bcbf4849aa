/*
 * Plays the game with random input, and finds the way back to the lobby from wherever that led.
 * Both pick their points from the canvas items on the screen and act only through the driver, so
 * an error in the log ends them by an exception. Their generators are seeded from the driver's
 * seed, so that a run can be repeated.
 */
#include "playtest/monkey.h"

#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/system/window.h"
#include "engine/ui/canvases.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "playtest/driver.h"
#include "playtest/script.h"
#include "playtest/targets.h"

namespace Playtest {

using namespace Engine;

namespace {

Vector2 AnyPoint(RandomGenerator& random) {
    return Vector2{random.Range(0.0f, 1.0f), random.Range(0.0f, 1.0f)} * Vector2(Window::Size());
}

/// Mostly the middle of something that can be pressed, since blind taps would seldom find a small button.
Vector2 LikelyPoint(RandomGenerator& random) {
    std::vector<Vector2> points;
    for (const CanvasItem& item : Canvases::Items()) {
        const Vector2 middle = item.Visual->GetRectTransform().ScreenRect().Center();
        // The clip test drops items whose middle is cut off, such as those scrolled out of a list.
        if (item.Visual->IsRaycastTarget() && item.BlocksRaycasts && item.Clip.Contains(middle)) {
            points.push_back(middle);
        }
    }
    if (points.empty() || random.Range(0, 4) == 0) {
        return AnyPoint(random);
    }
    // Leaning towards what is drawn last, which is what is not covered.
    const auto count = static_cast<int>(points.size());
    // The larger of two draws favours late items: of 4, the last is picked 7 times in 16 and the
    // first once.
    return points.at(std::max(random.Range(0, count), random.Range(0, count)));
}

bool IsLobbyFree() {
    Object* shop = FindTarget("ScreenLobby/WidgetButtonShop");
    return shop != nullptr && ReachablePoint(*shop) && FindTarget("ScreenLoader") == nullptr;
}

} // namespace

void PlayAtRandom(Driver& game, double seconds) {
    // The frame count gives a second call within a run its own sequence: seed 1 at frame 600 makes
    // 8519.
    RandomGenerator random(game.Seed() * 7919 + static_cast<std::uint64_t>(Time::FrameCount()));
    for (const double end = Time::UnscaledElapsed() + seconds; Time::UnscaledElapsed() < end;) {
        // Out of 100: 72 taps, 7 holds, 11 drags, 3 pinches, 6 presses of Back and 1 minimising.
        const int roll = random.Range(0, 100);
        const Vector2 point = LikelyPoint(random);
        if (roll < 72) {
            game.Tap(point);
        } else if (roll < 79) {
            game.Hold(point, random.Range(0.2f, 1.5f));
        } else if (roll < 90) {
            // Drawn in a statement of its own, because C++ leaves the order of draws among call
            // arguments open.
            const Vector2 goal = AnyPoint(random);
            game.Drag(point, goal, random.Range(0.05f, 0.6f));
        } else if (roll < 93) {
            game.Pinch(random.Range(0.4f, 2.5f));
        } else if (roll < 99) {
            game.Back();
        } else {
            game.SetMinimised(true);
            game.SetMinimised(false);
        }
        // Often at once, to catch what a second tap does during an animation.
        game.Wait(random.Range(0, 2) == 0 ? 0 : random.Range(0.0f, 0.6f));
    }
}

void ReturnToLobby(Driver& game) {
    constexpr int Attempts = 200;
    RandomGenerator random(game.Seed());
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        // Gives closing screens 36 frames to settle before each look, the first included.
        game.Wait(0.6);
        if (IsLobbyFree()) {
            return;
        }
        // Every fourth attempt taps instead, for a screen that Back does not close.
        if (attempt % 4 == 3) {
            game.Tap(LikelyPoint(random));
        } else {
            game.Back();
        }
    }
    throw StepFailure("there is no way back to the lobby from:\n{}", DescribeVisibleTree());
}

} // namespace Playtest
