#pragma once

#include "engine/base/math.h"

#include <span>
#include <string>
#include <string_view>

namespace Engine {

enum class MouseButton { Left, Right, Middle };
inline constexpr int MouseButtonCount = 3;

/// `Back` is the phone's back key, and Escape on a keyboard.
enum class Key { Back, Enter, Backspace, Left, Right, Up, Down };

enum class TouchPhase { Began, Moved, Ended, Cancelled };

struct Touch {
    int Id = 0;
    TouchPhase Phase = TouchPhase::Began;
    Vector2 Position{0};

    bool IsLifted() const { return Phase == TouchPhase::Ended || Phase == TouchPhase::Cancelled; }
};

/// What the player does, frame by frame. Positions are pixels from the bottom left of the screen.
///
/// The window, or a script, posts events at any time; they take effect at the start of a frame. A press and its release
/// never fall into one frame, however fast they come.
namespace Input {

void PostMouseMove(Vector2 position);
void PostMouseButton(MouseButton button, bool down);
/// In notches; positive is right, and away from the player.
void PostWheel(Vector2 notches);
void PostTouch(const Touch& touch);
/// A held key may be posted as down again and again.
void PostKey(Key key, bool down);
void PostText(std::string utf8);
/// Losing the focus cancels every touch and lets go of all buttons and keys. `Runtime::SetFocused` posts this.
void PostFocus(bool focused);

bool HasFocus();

Vector2 MousePosition();
bool IsHeld(MouseButton button);
bool WentDown(MouseButton button);
bool WentUp(MouseButton button);
Vector2 Wheel();

/// Oldest first. A lifted touch is listed for one last frame.
std::span<const Touch> Touches();

bool IsHeld(Key key);
bool WentDown(Key key);
/// It went down, or the keyboard repeated it.
bool WasTyped(Key key);
const std::string& TypedText();

/// -1, 0 or 1 for "Horizontal" and "Vertical", which are the arrow keys.
float RawAxis(std::string_view name);
/// For "Submit", "Cancel", or either key of an axis.
bool ButtonWentDown(std::string_view name);

void BeginFrame();
void Reset();

} // namespace Input
} // namespace Engine
