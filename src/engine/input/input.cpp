/*
 * Holds posted events in a queue and applies them in BeginFrame, in the order they came. Each
 * event is a closure that changes Current and answers true, or answers false and stays at the
 * front, which holds back those behind it too. That spreads a fast burst over several frames, so
 * that polling code sees each press and release. The query functions only read Current, so their
 * answers stay the same between two calls of BeginFrame, unless Reset intervenes.
 */
#include "engine/input/input.h"

#include <bitset>
#include <deque>
#include <functional>
#include <set>
#include <vector>

namespace Engine::Input {
namespace {

/// Buttons or keys, by the numbers of their enumeration.
struct Switches {
    std::bitset<8> Held;
    std::bitset<8> Down;
    std::bitset<8> Up;

    void Set(std::size_t index, bool down) {
        // Only a real change leaves a mark, so a key that repeats while held does not go down
        // again.
        if (Held[index] != down) {
            Held[index] = down;
            (down ? Down : Up).set(index);
        }
    }
    bool Changed() const { return Down.any() || Up.any(); }
};

/// What lasts one frame.
struct Frame {
    Vector2 Wheel{0};
    std::optional<Key> TypedKey;
    std::string Text;
    std::set<int> ChangedTouches;
    bool MouseDragged = false;
    bool KeyboardUsed = false;
    bool FocusChanged = false;
};

struct State {
    /// Each applies one event, or answers false if it would hide another of this frame and so must wait for the next.
    std::deque<std::function<bool()>> Queue;
    bool Focused = true;
    Vector2 MousePosition{0};
    Switches Buttons;
    Switches Keys;
    std::vector<Touch> Touches;
    Frame Now;
} Current;

template <typename Enum>
std::size_t Index(Enum value) {
    return static_cast<std::size_t>(value);
}

bool ApplyTouch(const Touch& touch) {
    const auto known = std::ranges::find(Current.Touches, touch.Id, &Touch::Id);
    // Moves and lifts of an unknown touch are dropped, as is a press without focus. The answer is
    // true all the same, or the event would block the queue.
    if (known == Current.Touches.end()) {
        if (touch.Phase == TouchPhase::Began && Current.Focused) {
            Current.Touches.push_back(touch);
        }
        return true;
    }
    // A touch that began or was lifted in this frame takes no more events, and a lift waits for
    // the frame after a move. Began, Moved and Ended posted together thus take three frames.
    if (known->Phase != TouchPhase::Moved || (touch.IsLifted() && Current.Now.ChangedTouches.contains(touch.Id))) {
        return false;
    }
    *known = {touch.Id, touch.IsLifted() ? touch.Phase : TouchPhase::Moved, touch.Position};
    Current.Now.ChangedTouches.insert(touch.Id);
    return true;
}

void LetGoOfEverything() {
    // This clears the marks for down and up as well, so WentUp does not report buttons let go this
    // way. Touches stay listed as cancelled until the next BeginFrame.
    Current.Buttons = {};
    Current.Keys = {};
    for (Touch& touch : Current.Touches) {
        touch.Phase = TouchPhase::Cancelled;
    }
}

/// The keys of an axis, the negative one first.
std::optional<std::pair<Key, Key>> KeysOfAxis(std::string_view name) {
    if (name == "Horizontal") {
        return std::pair(Key::Left, Key::Right);
    }
    return name == "Vertical" ? std::optional(std::pair(Key::Down, Key::Up)) : std::nullopt;
}

} // namespace

void PostMouseMove(Vector2 position) {
    Current.Queue.emplace_back([position] {
        // A move to the same place neither waits nor counts as a drag. The window posts one before
        // each button event.
        if (position == Current.MousePosition) {
            return true;
        }
        // The position must stay where the button changed for the rest of that frame.
        if (Current.Buttons.Changed()) {
            return false;
        }
        Current.MousePosition = position;
        Current.Now.MouseDragged = Current.Buttons.Held.any();
        return true;
    });
}

void PostMouseButton(MouseButton button, bool down) {
    Current.Queue.emplace_back([button, down] {
        // After a drag the button waits a frame, so that the last movement is still seen with the
        // button held. Moves with no button held do not delay a press.
        if (Current.Buttons.Changed() || Current.Now.MouseDragged) {
            return false;
        }
        // Without focus a press is applied as a release, which changes nothing on a button that is
        // already up.
        Current.Buttons.Set(Index(button), down && Current.Focused);
        return true;
    });
}

void PostWheel(Vector2 notches) {
    Current.Queue.emplace_back([notches] {
        Current.Now.Wheel += notches;
        return true;
    });
}

void PostTouch(const Touch& touch) {
    Current.Queue.emplace_back([touch] { return ApplyTouch(touch); });
}

void PostKey(Key key, bool down) {
    Current.Queue.emplace_back([key, down] {
        // One key event per frame, and none after text, so that keys and text keep their order.
        if (std::exchange(Current.Now.KeyboardUsed, true)) {
            return false;
        }
        Current.Keys.Set(Index(key), down);
        // Set for a repeat too, which is how WasTyped differs from WentDown.
        Current.Now.TypedKey = down ? std::optional(key) : std::nullopt;
        return true;
    });
}

void PostText(std::string utf8) {
    Current.Queue.emplace_back([text = std::move(utf8)] {
        // Several texts may join in one frame, but text after a key press waits for the next.
        if (Current.Now.TypedKey) {
            return false;
        }
        Current.Now.KeyboardUsed = true;
        Current.Now.Text += text;
        return true;
    });
}

void PostFocus(bool focused) {
    Current.Queue.emplace_back([focused] {
        // Letting go would wipe a button change and turn an ended touch into a cancelled one
        // before anybody saw it, so both get their frame first.
        const bool touched = std::ranges::any_of(Current.Touches, &Touch::IsLifted);
        if (Current.Buttons.Changed() || touched) {
            return false;
        }
        // Only a true change counts; it ends the loop in BeginFrame, and later events wait a
        // frame.
        Current.Now.FocusChanged = std::exchange(Current.Focused, focused) != focused;
        if (!focused) {
            LetGoOfEverything();
        }
        return true;
    });
}

bool HasFocus() {
    return Current.Focused;
}

Vector2 MousePosition() {
    return Current.MousePosition;
}

bool IsHeld(MouseButton button) {
    return Current.Buttons.Held[Index(button)];
}

bool WentDown(MouseButton button) {
    return Current.Buttons.Down[Index(button)];
}

bool WentUp(MouseButton button) {
    return Current.Buttons.Up[Index(button)];
}

Vector2 Wheel() {
    return Current.Now.Wheel;
}

std::span<const Touch> Touches() {
    return Current.Touches;
}

bool IsHeld(Key key) {
    return Current.Keys.Held[Index(key)];
}

bool WentDown(Key key) {
    return Current.Keys.Down[Index(key)];
}

bool WasTyped(Key key) {
    return Current.Now.TypedKey == key;
}

const std::string& TypedText() {
    return Current.Now.Text;
}

float RawAxis(std::string_view name) {
    const auto keys = KeysOfAxis(name);
    // Both keys held together give 0.
    return keys ? static_cast<float>(IsHeld(keys->second)) - static_cast<float>(IsHeld(keys->first)) : 0;
}

bool ButtonWentDown(std::string_view name) {
    if (const auto keys = KeysOfAxis(name)) {
        return WentDown(keys->first) || WentDown(keys->second);
    }
    return (name == "Submit" && WentDown(Key::Enter)) || (name == "Cancel" && WentDown(Key::Back));
}

void BeginFrame() {
    Current.Now = {};
    // Held carries over, while the marks for down and up last one frame.
    Current.Buttons = {.Held = Current.Buttons.Held};
    Current.Keys = {.Held = Current.Keys.Held};
    // Lifted touches have had their last frame. The rest become Moved even if they lie still,
    // which lets ApplyTouch accept events for them again.
    std::erase_if(Current.Touches, std::mem_fn(&Touch::IsLifted));
    for (Touch& touch : Current.Touches) {
        touch.Phase = TouchPhase::Moved;
    }
    // An event leaves the queue only after it has answered true.
    while (!Current.Queue.empty() && !Current.Now.FocusChanged && Current.Queue.front()()) {
        Current.Queue.pop_front();
    }
}

void Reset() {
    Current = {};
}

} // namespace Engine::Input
