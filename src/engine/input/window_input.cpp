/*
 * Translates SDL's events into posts to the input queue. PostWindowEvent offers each event to the
 * filter first, then passes it to the helper for its kind. The helpers convert positions to pixels
 * from the bottom left and drop buttons and keys that the engine has no name for. Nothing takes
 * effect here; that happens in BeginFrame.
 */
#include "engine/input/window_input.h"

#include "engine/input/input.h"
#include "engine/system/window.h"

#include <SDL.h>

namespace Engine::Input {
namespace {

Token FilterOwner;
std::function<bool(const SDL_Event&)> Filter;

void MoveMouseTo(int x, int y) {
    // The half aims at the middle of the point. With 2 pixels per point and a window 600 pixels
    // high, (10, 20) becomes (21, 41) from the top and (21, 559) from the bottom.
    const Vector2 fromTopLeft = (Vector2(x, y) + 0.5f) * Window::PixelsPerPoint();
    PostMouseMove({fromTopLeft.x, static_cast<float>(Window::Size().y) - fromTopLeft.y});
}

void PostButton(const SDL_MouseButtonEvent& event) {
    static const std::map<int, MouseButton> buttons{{SDL_BUTTON_LEFT, MouseButton::Left},
                                                    {SDL_BUTTON_RIGHT, MouseButton::Right},
                                                    {SDL_BUTTON_MIDDLE, MouseButton::Middle}};
    if (const auto button = buttons.find(event.button); button != buttons.end()) {
        // Posted first, so that the button changes at the place the event names.
        MoveMouseTo(event.x, event.y);
        PostMouseButton(button->second, event.state == SDL_PRESSED);
    }
}

void PostFinger(const SDL_TouchFingerEvent& event, TouchPhase phase) {
    // A touchpad reports fingers too, but they are not on the screen.
    if (SDL_GetTouchDeviceType(event.touchId) == SDL_TOUCH_DEVICE_DIRECT) {
        // The mask cuts SDL's 64-bit id to a non-negative int, which keeps it apart from the
        // mouse's id of -1 in the fingers' code.
        const auto id = static_cast<int>(event.fingerId & std::numeric_limits<int>::max());
        // SDL gives fractions of the window from the top left: a y of 0.25 in a window 800 pixels
        // high becomes 600.
        PostTouch({id, phase, Vector2(event.x, 1 - event.y) * Vector2(Window::Size())});
    }
}

void PostKeyboard(const SDL_KeyboardEvent& event) {
    static const std::map<SDL_Keycode, Key> keys{{SDLK_ESCAPE, Key::Back},
                                                 {SDLK_AC_BACK, Key::Back},
                                                 {SDLK_RETURN, Key::Enter},
                                                 {SDLK_KP_ENTER, Key::Enter},
                                                 {SDLK_BACKSPACE, Key::Backspace},
                                                 {SDLK_LEFT, Key::Left},
                                                 {SDLK_RIGHT, Key::Right},
                                                 {SDLK_UP, Key::Up},
                                                 {SDLK_DOWN, Key::Down}};
    if (const auto key = keys.find(event.keysym.sym); key != keys.end()) {
        PostKey(key->second, event.state == SDL_PRESSED);
    }
}

} // namespace

void SetWindowEventFilter(Token owner, std::function<bool(const SDL_Event&)> filter) {
    FilterOwner = std::move(owner);
    Filter = std::move(filter);
}

void PostWindowEvent(const SDL_Event& event) {
    // The owner is checked first, so the filter is not called once its owner is gone.
    if (FilterOwner.IsAlive() && Filter(event)) {
        return;
    }
    switch (event.type) {
    // Touches come a second time, as the events of a mouse that does not exist.
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID) {
            MoveMouseTo(event.motion.x, event.motion.y);
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.which != SDL_TOUCH_MOUSEID) {
            PostButton(event.button);
        }
        break;
    case SDL_MOUSEWHEEL:
        // The precise values keep fractions of a notch, as smooth wheels and touchpads report
        // them.
        PostWheel({event.wheel.preciseX, event.wheel.preciseY});
        break;
    case SDL_FINGERDOWN:
        PostFinger(event.tfinger, TouchPhase::Began);
        break;
    case SDL_FINGERMOTION:
        PostFinger(event.tfinger, TouchPhase::Moved);
        break;
    case SDL_FINGERUP:
        PostFinger(event.tfinger, TouchPhase::Ended);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        PostKeyboard(event.key);
        break;
    case SDL_TEXTINPUT:
        // The text lies inside the event, so it is copied into a string that can wait in the
        // queue.
        PostText(event.text.text);
        break;
    default:
        break;
    }
}

} // namespace Engine::Input
