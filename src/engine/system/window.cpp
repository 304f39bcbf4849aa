/*
 * Keeps one SDL screen for the process in one of three forms: only a size, a window on the
 * desktop, or a hidden offscreen surface made when OpenGL is first required. Both surfaces are
 * built by the same steps, video first, then window, then context, and torn down in reverse. A
 * failure on the way throws and leaves the parts in the shared state, where the next teardown
 * finds them. Pumping events refreshes the measured size before passing window events to
 * subscribers.
 */
#include "engine/system/window.h"

#include "engine/base/exception.h"
#include "engine/base/log.h"
#include "engine/render/gpu/gl.h"
#include "engine/system/device.h"
#include "engine/system/memory.h"

#include <GLES3/gl3.h>
#include <SDL.h>

namespace Engine::Window {
namespace {

// Open is true only for a desktop window; an offscreen surface has a Context while Open stays
// false.
struct Screen {
    bool VideoStarted = false;
    SDL_Window* Surface = nullptr;
    SDL_GLContext Context = nullptr;
    bool Open = false;
    glm::ivec2 Size = WindowOptions().Size;
    float PixelsPerPoint = 1;
} State;

void StartVideo() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw Exception("Cannot open a display: {}", SDL_GetError());
    }
    State.VideoStarted = true;
}

// Needs a current context, which SDL_GL_CreateContext leaves behind on success.
GraphicsDeviceInfo DescribeDriver() {
    const auto text = [](GLenum name) { return reinterpret_cast<const char*>(glGetString(name)); };
    GraphicsDeviceInfo info{
        .Type = "OpenGLES3", .Name = text(GL_RENDERER), .Vendor = text(GL_VENDOR), .Version = text(GL_VERSION)};
    glGetIntegerv(GL_MAX_CUBE_MAP_TEXTURE_SIZE, &info.MaxCubemapSize);
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &info.MaxTextureSize);
    return info;
}

void CreateSurface(const std::string& title, glm::ivec2 size, Uint32 flags) {
    Memory::KeepFreed();
    // SDL reads these attributes when it creates the window and context, so they must be set
    // beforehand.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    // Asks for no depth buffer on the window itself, so drawing that tests depth must bring its
    // own.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    State.Surface = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                     SDL_WINDOW_OPENGL | flags);
    // If the window failed, no context is tried, and the one exception below covers both cases.
    State.Context = State.Surface != nullptr ? SDL_GL_CreateContext(State.Surface) : nullptr;
    if (State.Context == nullptr) {
        throw Exception("The game needs OpenGL ES 3, which is not available: {}", SDL_GetError());
    }
    Device::SetGraphics(DescribeDriver());
}

// Works from any half-built state and may be called twice, since each part is released only if
// present and its field is cleared in the same step.
void DestroySurface() {
    if (State.Context != nullptr) {
        GlObject::ForgetAll();
        Device::SetGraphics({});
        SDL_GL_DeleteContext(std::exchange(State.Context, nullptr));
    }
    if (State.Surface != nullptr) {
        SDL_DestroyWindow(std::exchange(State.Surface, nullptr));
    }
    if (std::exchange(State.VideoStarted, false)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

/// Shrinks a window that would not fit on the desktop, keeping its shape.
glm::ivec2 FitToDesktop(glm::ivec2 size) {
    constexpr int RoomForTitleBar = 40;
    SDL_Rect desktop{};
    // Only the height is compared. A desktop no taller than the title bar allowance would leave a
    // height of zero or less, so the size is then kept.
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0 || desktop.h >= size.y || desktop.h <= RoomForTitleBar) {
        return size;
    }
    const int height = desktop.h - RoomForTitleBar;
    // Multiplies before dividing to keep precision: 540 x 960 with 720 usable points gives a
    // height of 680 and a width of 540 * 680 / 960 = 382.
    return {size.x * height / size.y, height};
}

void Measure() {
    glm::ivec2 pixels{};
    int points = 0;
    SDL_GL_GetDrawableSize(State.Surface, &pixels.x, &pixels.y);
    SDL_GetWindowSize(State.Surface, &points, nullptr);
    SetSize(pixels);
    // 1080 pixels across 540 points give 2. The lower bound of 1 avoids dividing by zero.
    State.PixelsPerPoint = static_cast<float>(State.Size.x) / static_cast<float>(std::max(points, 1));
}

void OpenOnDesktop(const WindowOptions& options) {
    // The click that brings the window to the front counts as a tap too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    StartVideo();
    // With no display SDL falls back on drivers that show nothing, which will only do if they were asked for.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const bool invisible = driver == "offscreen" || driver == "dummy";
    // SDL_GetHint also sees the SDL_VIDEODRIVER environment variable, so a driver chosen there is
    // accepted.
    if (invisible && SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr) {
        throw Exception("Cannot open a window: there is no display");
    }
    CreateSurface(options.Title, invisible ? options.Size : FitToDesktop(options.Size),
                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_GL_SetSwapInterval(1);
    State.Open = true;
    Measure();
}

void OpenOffscreen() {
    // The override priority is needed to win over a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nothing reads the events that SDL would turn the signals into.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    StartVideo();
    // The surface exists only to carry a context. Measure is not called, so the screen keeps the
    // size from SetSize instead of becoming 1 x 1.
    CreateSurface("", {1, 1}, SDL_WINDOW_HIDDEN);
}

} // namespace

void Create(const WindowOptions& options) {
    SetSize(options.Size);
    try {
        if (options.Open) {
            OpenOnDesktop(options);
        }
    } catch (...) {
        Destroy();
        throw;
    }
}

void Destroy() {
    DestroySurface();
    // Otherwise the offscreen choice would carry over to a later Create that wants a real window.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    SDL_ResetHint(SDL_HINT_NO_SIGNAL_HANDLERS);
    OnEvent().Clear();
    State = {};
}

bool IsOpen() {
    return State.Open;
}

glm::ivec2 Size() {
    return State.Size;
}

void SetSize(glm::ivec2 size) {
    // Works on each component: (0, 800) becomes (1, 800).
    State.Size = glm::max(size, 1);
}

float PixelsPerPoint() {
    return State.PixelsPerPoint;
}

float Dpi() {
    constexpr float PointsPerInch = 96;
    return PointsPerInch * State.PixelsPerPoint;
}

Event<const SDL_Event&>& OnEvent() {
    static Event<const SDL_Event&> event;
    return event;
}

void PumpEvents() {
    if (!State.Open) {
        return;
    }
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_WINDOWEVENT) {
            // Done before the event is passed on, so that subscribers to a resize read the new
            // size.
            Measure();
        }
        Log::Guard([&] { OnEvent().Invoke(event); });
    }
}

void RequireContext() {
    if (State.Context == nullptr) {
        // Clears what a failed earlier attempt may have left, so each call without a context
        // starts afresh.
        DestroySurface();
        OpenOffscreen();
    }
}

void Present() {
    SDL_GL_SwapWindow(State.Surface);
}

int RefreshRate() {
    SDL_DisplayMode mode{};
    // Open is tested first, so the display is not queried for an offscreen surface or none at all.
    const bool known = State.Open && SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(State.Surface), &mode) == 0;
    return known ? mode.refresh_rate : 0;
}

} // namespace Engine::Window
