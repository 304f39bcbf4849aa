/*
 * Starts the engine's global services, shuts them down and fixes the order of work within a frame.
 * `Step` runs a whole frame, while `StepInBackground` keeps only web requests, routines and
 * deferred releases going. The services are shared state, so the order of calls here is what each
 * of them can rely on.
 */
#include "engine/runtime.h"

#include "engine/animation/tween.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_device.h"
#include "engine/base/deferred_release.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/routine_runner.h"
#include "engine/base/time.h"
#include "engine/input/fingers.h"
#include "engine/input/input.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/scenes.h"
#include "engine/system/preferences.h"
#include "engine/system/web_request.h"
#include "engine/system/window_loop.h"
#include "engine/ui/canvases.h"
#include "engine/ui/events/event_system.h"

#include <random>

namespace Engine {
namespace {

void DeliverInput() {
    Input::BeginFrame();
    Log::Guard(Fingers::Update);
    // Fingers are brought up to date first, and without a current event system nothing more is
    // delivered.
    if (EventSystem* events = EventSystem::Current()) {
        Log::Guard([events] { events->Update(); });
    }
}

} // namespace

Runtime::Runtime(const RuntimeOptions& options) {
    Preferences::Open(options.DataFolder);
    try {
        Window::Create(options.Display);
    } catch (...) {
        // The destructor does not run for a constructor that throws, so the preferences opened
        // above must be closed by hand.
        Preferences::Close();
        throw;
    }
    Files::SetDataFolder(options.DataFolder);
    if (Window::IsOpen()) {
        AudioDevice::Open();
    }

    auto roots = options.ExtraContentRoots;
    roots.push_back(Files::SharedFolder("nerilo"));
    Assets::SetRoots(std::move(roots));
    // A given seed makes the draws repeatable; otherwise each run gets its own.
    Random::Seed(options.Seed ? *options.Seed : std::random_device()());
}

Runtime::~Runtime() {
    // Scenes go first, while the services below still exist. The window goes after graphics and
    // assets, because OpenGL objects can only be deleted while their context lives.
    Scenes::Reset();
    RoutineRunner::Reset();
    Tweens::Reset();
    Canvases::Reset();
    Fingers::Reset();
    Input::Reset();
    ReleaseDeferred();
    Preferences::Close();
    Graphics::Reset();
    Assets::Reset();
    AudioDevice::Close();
    Window::Destroy();
    Time::Reset();
}

void Runtime::Run() {
    WindowLoop(*this).Run();
}

void Runtime::Step(double seconds, Drawing drawing) {
    Time::BeginFrame(seconds);
    Log::Guard(WebRequest::UpdateAll);
    AudioDevice::Tick();
    DeliverInput();
    SceneGraph::RunFrame();
    RoutineRunner::Tick();
    SceneGraph::RunLateFrame();
    Tweens::Tick();
    // Before the canvases and the drawing, so that objects due for destruction are gone from this
    // frame's picture.
    SceneGraph::DestroyDue();
    Log::Guard(Canvases::Update);
    // Pausing skips only the drawing; the rest of the step still runs.
    if (drawing == Drawing::InWindow && Window::IsOpen() && !_paused) {
        Log::Guard(Graphics::DrawFrame);
    }
    RoutineRunner::TickEndOfFrame();
    ReleaseDeferred();
}

void Runtime::StepInBackground() {
    // A step of zero seconds, so no game time passes in the background.
    Time::BeginFrame(0);
    Log::Guard(WebRequest::UpdateAll);
    RoutineRunner::Tick();
    ReleaseDeferred();
}

void Runtime::SetPaused(bool paused) {
    // Only a change is announced, and the new state is stored before listeners hear of it.
    if (std::exchange(_paused, paused) != paused) {
        SceneGraph::AnnouncePause(paused);
    }
}

void Runtime::SetFocused(bool focused) {
    if (std::exchange(_focused, focused) != focused) {
        Input::PostFocus(focused);
        SceneGraph::AnnounceFocus(focused);
    }
}

void Runtime::Quit() {
    // Set before the announcement, so a listener that calls `Quit` again does nothing. Saving
    // comes afterwards to include what listeners change in the preferences.
    if (!std::exchange(_quit, true)) {
        SceneGraph::AnnounceQuit();
        Preferences::Save();
    }
}

} // namespace Engine
