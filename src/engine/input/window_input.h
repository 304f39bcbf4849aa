#pragma once

union SDL_Event;

namespace Engine::Input {

/// Posts the event if it comes from the mouse, the touch screen or the keyboard.
void PostWindowEvent(const SDL_Event& event);

} // namespace Engine::Input
