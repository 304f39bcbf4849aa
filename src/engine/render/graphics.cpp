/*
 * Draws a whole frame into an offscreen target, then shows it in the window or reads it back.
 * `DrawFrame` and `CaptureScreenshot` share `Compose`, which makes the renderers at its first
 * call, once a context is there.
 */
#include "engine/render/graphics.h"

#include "engine/base/log.h"
#include "engine/render/gpu/shader_globals.h"
#include "engine/render/models/model_nodes.h"
#include "engine/render/world_renderer.h"
#include "engine/system/window.h"
#include "engine/ui/canvas_renderer.h"

#include <GLES3/gl3.h>

namespace Engine::Graphics {
namespace {

struct Frame {
    WorldRenderer World;
    CanvasRenderer Interface;
    /// Frames are put together here and not in the window, whose pixels may be covered or of another format.
    RenderTarget Screen;
};

std::unique_ptr<Frame> State;

RenderTarget& Compose() {
    Window::RequireContext();
    if (!State) {
        State = std::make_unique<Frame>();
    }
    // Zeroes the counters and keeps a reference to them, so the draws below add to `stats`.
    DrawStats& stats = DrawStats::Current() = {};
    // Attachments take their nodes' places before the world is drawn, or they would trail behind.
    for (ModelAttachment* attachment : ModelAttachment::AllActive()) {
        attachment->FollowNode();
    }
    RenderTarget& screen = State->Screen;
    screen.Describe({.Size = Window::Size()});
    State->World.Draw(screen);
    // Drawing the world may leave another target bound.
    screen.Activate();
    const int worldDrawCalls = stats.DrawCalls;
    Log::Guard([] { State->Interface.Draw(); });
    // 40 calls after the world and 52 now give 12. The overlay comes later and counts only in the
    // total.
    stats.InterfaceDrawCalls = stats.DrawCalls - worldDrawCalls;
    Log::Guard([] { OnDrawOverlay().Invoke(); });
    return screen;
}

} // namespace

void DrawFrame() {
    RenderTarget& screen = Compose();
    if (Window::IsOpen()) {
        screen.CopyToWindow();
        Window::Present();
    } else {
        glFlush();
    }
}

void Finish() {
    // Without a frame there may be no GL context to call.
    if (State) {
        glFinish();
    }
}

Bitmap CaptureScreenshot() {
    // Composes a new frame, so the overlay event is raised and the statistics restart.
    return Compose().ReadPixels();
}

Event<>& OnDrawOverlay() {
    static Event<> event;
    return event;
}

void Reset() {
    // The globals hold bare pointers to targets, so they are emptied before the renderers go.
    ShaderGlobals::Reset();
    State.reset();
    OnDrawOverlay().Clear();
    DrawStats::Current() = {};
}

} // namespace Engine::Graphics
