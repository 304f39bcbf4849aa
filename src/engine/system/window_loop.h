#pragma once

#include <chrono>

union SDL_Event;

namespace Engine {

class Runtime;

/// Runs frames in real time, at no more than the target rate, and turns the system's events into the engine's. While
/// the window is minimised the game is paused and the process sleeps.
class WindowLoop {
public:
    explicit WindowLoop(Runtime& runtime) : _runtime(runtime) {}

    /// Returns once the runtime has quit.
    void Run();

private:
    using Clock = std::chrono::steady_clock;

    void Handle(const SDL_Event& event);
    void HandleWindowEvent(int kind);
    void Sleep();
    void RunFrame();
    double TakeElapsedSeconds();

    Runtime& _runtime;
    Clock::time_point _lastFrame = Clock::now();
    Clock::time_point _nextFrame = Clock::now();
};

} // namespace Engine
