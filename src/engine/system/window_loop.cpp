#include "engine/system/window_loop.h"

#include "engine/assets/assets.h"
#include "engine/base/time.h"
#include "engine/input/window_input.h"
#include "engine/runtime.h"
#include "engine/system/device.h"
#include "engine/system/window.h"

#include <SDL.h>

#include <thread>

namespace Engine {
namespace {

// With no window on show, SDL's own wait for events would wake a thousand times a second.
constexpr std::chrono::milliseconds PausedNap{200};

// Loading is a chain of some thirty steps, mostly tiny, each of which would otherwise wait for the display.
constexpr int ExtraLoadingSteps = 7;

bool IsLoadingUrgent() {
    return Assets::GetLoadingPriority() == Assets::LoadingPriority::High;
}

/// Frames that the display cannot show are wasted, and not every driver waits for it.
int FrameRate() {
    const int display = Window::RefreshRate();
    return std::min(Time::TargetFrameRate(), display > 0 ? display : 60);
}

} // namespace

void WindowLoop::Run() {
    const Lifetime running;
    Window::OnEvent().Subscribe(running.GetToken(), [this](const SDL_Event& event) { Handle(event); });
    while (!_runtime.HasQuit()) {
        if (_runtime.IsPaused()) {
            Sleep();
        } else {
            RunFrame();
        }
    }
}

void WindowLoop::Sleep() {
    _runtime.StepInBackground();
    std::this_thread::sleep_for(PausedNap);
    Window::PumpEvents();
    _lastFrame = Clock::now();
}

void WindowLoop::RunFrame() {
    std::this_thread::sleep_until(_nextFrame);
    Window::PumpEvents();
    if (_runtime.HasQuit()) {
        return;
    }
    // Counted from the last deadline, so that oversleeping does not add up; but lost frames are not caught up on.
    _nextFrame = std::max(_nextFrame + Clock::duration(std::chrono::seconds(1)) / FrameRate(), Clock::now());
    for (int extra = 0; extra < ExtraLoadingSteps && IsLoadingUrgent(); ++extra) {
        _runtime.Step(TakeElapsedSeconds(), Runtime::Drawing::Skipped);
    }
    _runtime.Step(TakeElapsedSeconds());
}

double WindowLoop::TakeElapsedSeconds() {
    const auto now = Clock::now();
    return std::chrono::duration<double>(now - std::exchange(_lastFrame, now)).count();
}

void WindowLoop::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: // Closing the window, SIGINT and SIGTERM.
    case SDL_APP_TERMINATING:
        _runtime.Quit();
        break;
    case SDL_APP_LOWMEMORY:
        Device::OnLowMemory().Invoke();
        break;
    case SDL_WINDOWEVENT:
        HandleWindowEvent(event.window.event);
        break;
    default:
        Input::PostWindowEvent(event);
        break;
    }
}

void WindowLoop::HandleWindowEvent(int kind) {
    switch (kind) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        _runtime.SetPaused(true);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        _runtime.SetPaused(false);
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
        _runtime.SetFocused(kind == SDL_WINDOWEVENT_FOCUS_GAINED);
        break;
    default:
        break;
    }
}

} // namespace Engine
