#pragma once

#include "engine/base/lifetime.h"

#include <SDL_events.h>

#include <deque>

namespace Engine {

/// Feeds the window's events to the current ImGui context, and keeps from the game those that a tool's window takes.
class OverlayInput {
public:
    OverlayInput();

    /// ImGui sees only states, so it is given one press or release a frame, however fast they came.
    void BeginFrame();
    bool WasHotKeyPressed() const { return _hotKeyPressed; }

private:
    /// True for an event that the game must not get.
    bool Filter(const SDL_Event& event);
    bool FilterKey(const SDL_Event& event);
    /// True when the frame can take no further event.
    bool Apply(const SDL_Event& event);

    std::deque<SDL_Event> _queue;
    SDL_Point _mouse{};
    int _framesOfRest = 0;
    bool _hotKeyPressed = false;
    bool _dropText = false;
    Lifetime _lifetime;
};

} // namespace Engine
