/*
 * Turns the touches and the left mouse button of a frame into fingers and raises their events.
 * Update hands each touch to Track, which starts an unknown one in Press and carries a known one
 * on in Follow, with Down as the shared record. It reads what Input::BeginFrame has just applied,
 * so it has to run after that.
 */
#include "engine/input/fingers.h"

#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/system/window.h"
#include "engine/ui/canvases.h"

#include <map>

namespace Engine {
namespace {

constexpr float LongestTapSeconds = 0.35f;
// In the units of SwipeScaledDelta, so a quarter of an inch.
constexpr float LongestTapSwipe = 50;
constexpr float SwipeUnitsPerInch = 200;
// Window touches have ids from 0 up, so the mouse cannot clash with them.
constexpr int MouseTouchId = -1;

/// By the id of their touch.
std::map<int, Finger> Down;

void Raise(const Event<const Finger&>& event, const Finger& finger) {
    Log::Guard([&] { event.Invoke(finger); });
}

int LowestFreeIndex() {
    int index = 0;
    // Fills gaps first: with 0 and 2 taken, the answer is 1.
    while (std::ranges::any_of(Down, [index](const auto& entry) { return entry.second.Index == index; })) {
        ++index;
    }
    return index;
}

void Press(const Touch& touch) {
    const Finger finger{.Index = LowestFreeIndex(),
                        .ScreenPosition = touch.Position,
                        .StartScreenPosition = touch.Position,
                        .StartedOverUi = Canvases::TopmostAt(touch.Position) != nullptr};
    Down[touch.Id] = finger;
    Raise(Fingers::OnDown(), finger);
    Raise(Fingers::OnUpdate(), finger);
}

void Follow(Finger& finger, const Touch& touch) {
    finger.ScreenDelta = touch.Position - std::exchange(finger.ScreenPosition, touch.Position);
    finger.Age += Time::UnscaledDeltaTime();
    if (!touch.IsLifted()) {
        Raise(Fingers::OnUpdate(), finger);
        return;
    }
    // A cancelled touch goes up without a tap.
    if (touch.Phase == TouchPhase::Ended && !finger.IsOld() && length(finger.SwipeScaledDelta()) < LongestTapSwipe) {
        Raise(Fingers::OnTap(), finger);
    }
    Raise(Fingers::OnUp(), finger);
    // Erased only after OnUp, so a finger pressed by a later touch can reuse the index, but not
    // one that handlers still see in use.
    Down.erase(touch.Id);
}

void Track(const Touch& touch) {
    if (const auto known = Down.find(touch.Id); known != Down.end()) {
        // A touch that is neither known nor beginning is ignored, as the idle mouse is in each
        // frame.
        Follow(known->second, touch);
    } else if (touch.Phase == TouchPhase::Began) {
        Press(touch);
    }
}

TouchPhase MousePhase() {
    if (Input::IsHeld(MouseButton::Left)) {
        return Input::WentDown(MouseButton::Left) ? TouchPhase::Began : TouchPhase::Moved;
    }
    // Neither held nor just released means idle, or let go by a loss of focus; the latter ends the
    // finger without a tap.
    return Input::WentUp(MouseButton::Left) ? TouchPhase::Ended : TouchPhase::Cancelled;
}

} // namespace

Vector2 Finger::SwipeScaledDelta() const {
    // At 400 dots per inch, 100 pixels make 50 units, which is just too far for a tap.
    return (ScreenPosition - StartScreenPosition) * SwipeUnitsPerInch / Window::Dpi();
}

bool Finger::IsOverUi() const {
    return Canvases::TopmostAt(ScreenPosition) != nullptr;
}

bool Finger::IsOld() const {
    return Age > LongestTapSeconds;
}

Event<const Finger&>& Fingers::OnDown() {
    static Event<const Finger&> event;
    return event;
}

Event<const Finger&>& Fingers::OnUpdate() {
    static Event<const Finger&> event;
    return event;
}

Event<const Finger&>& Fingers::OnTap() {
    static Event<const Finger&> event;
    return event;
}

Event<const Finger&>& Fingers::OnUp() {
    static Event<const Finger&> event;
    return event;
}

void Fingers::Update() {
    Track({MouseTouchId, MousePhase(), Input::MousePosition()});
    std::ranges::for_each(Input::Touches(), Track);
}

void Fingers::Reset() {
    Down.clear();
    for (auto* event : {&OnDown(), &OnUpdate(), &OnTap(), &OnUp()}) {
        event->Clear();
    }
}

} // namespace Engine
