#pragma once

#include "engine/base/lifetime.h"

#include <functional>

union SDL_Event;

namespace Engine::Input {

/// Posts the event if it comes from the mouse, the touch screen or the keyboard.
void PostWindowEvent(const SDL_Event& event);

/// While `owner` lives, the filter sees each event first, and one for which it answers true is not posted.
void SetWindowEventFilter(Token owner, std::function<bool(const SDL_Event&)> filter);

} // namespace Engine::Input
