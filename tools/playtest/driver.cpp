/*
 * Runs the game at a fixed step of a sixtieth of a second and feeds it posted input. Gestures and
 * waits are built from Frame, which steps the runtime, takes the timings and then throws if the
 * log subscription has noted an error. The order of posts and frames is what makes a gesture.
 */
#include "playtest/driver.h"

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/render/graphics.h"
#include "engine/system/web_request.h"
#include "playtest/script.h"

#include <thread>

namespace Playtest {

using namespace Engine;

namespace {

// Bounded, so that the growth of a long run's memory is the game's own.
constexpr std::size_t KeptLogLines = 1000;

RuntimeOptions ToRuntimeOptions(const Options& options) {
    RuntimeOptions runtime{.DataFolder = options.DataFolder, .Seed = options.Seed};
    runtime.ExtraContentRoots = {Files::SharedFolder("nerilo-tests")};
    runtime.Display.Size = options.Size;
    return runtime;
}

int FramesIn(double seconds) {
    return static_cast<int>(std::lround(seconds / Driver::FrameSeconds));
}

bool IsCancelledPurchase(const std::string& text) {
    return text.find("Purchase failed") != std::string::npos && text.find("UserCancelled") != std::string::npos;
}

} // namespace

// The log subscription and the simulated clock come before the game is built, so errors during its
// start are noted; the first Frame throws them.
Driver::Driver(const Options& options) : _options(options), _runtime(ToRuntimeOptions(options)) {
    Log::SetPrinting(false);
    Log::OnMessage().Subscribe(_lifetime.GetToken(), [this](const auto& text, const auto& trace, LogType type) {
        NoteLogLine(text, trace, type == LogType::Error || type == LogType::Exception);
    });
    Time::SimulateUtc(options.ClockMs);
    _game.emplace(_runtime, options.SettingsFile);
}

// Frames otherwise run as fast as they can, so the sleep gives an open request real time to
// finish. It precedes the first clock reading and stays out of the frame figures.
void Driver::Frame() {
    if (WebRequest::AnyOpen()) {
        std::this_thread::sleep_for(std::chrono::duration<double>(FrameSeconds));
    }
    const auto start = FrameStats::Clock::now();
    if (_minimised) {
        // StepInBackground is given no time step, so the clock is moved on by hand: 16.67 ms
        // rounds to 17.
        Time::SimulateUtc(Time::UtcNowMs() + std::llround(FrameSeconds * 1000));
        _runtime.StepInBackground();
    } else {
        _runtime.Step(FrameSeconds);
    }
    const auto updated = FrameStats::Clock::now();
    if (_options.DrawEveryFrame && !_minimised) {
        Graphics::DrawFrame();
        Graphics::Finish();
    }
    _stats.AddFrame(updated - start, FrameStats::Clock::now() - start);
    FailOnError();
}

void Driver::Wait(double seconds) {
    for (int frames = FramesIn(seconds); frames > 0; --frames) {
        Frame();
    }
}

// The condition is tested before each frame and once after the last: 0 seconds means one test and
// no frame, 1 second up to 60 frames and 61 tests.
bool Driver::WaitUntil(const std::function<bool()>& condition, double seconds) {
    for (int frames = FramesIn(seconds); !condition(); --frames) {
        if (frames <= 0) {
            return false;
        }
        Frame();
    }
    return true;
}

void Driver::Hold(Vector2 point, double seconds) {
    Drag(point, point, seconds);
}

void Driver::Drag(Vector2 from, Vector2 to, double seconds) {
    Input::PostMouseMove(from);
    Input::PostMouseButton(MouseButton::Left, true);
    Frame();
    // At least one move, so a tap of 0 seconds still has a frame between press and release. A drag
    // of 0.05 seconds makes 3 moves.
    const int frames = std::max(1, FramesIn(seconds));
    for (int frame = 1; frame <= frames; ++frame) {
        Input::PostMouseMove(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        Frame();
    }
    Input::PostMouseButton(MouseButton::Left, false);
    Frame();
    Frame();
}

void Driver::Pinch(float factor) {
    constexpr int Frames = 20;
    const Vector2 middle = Vector2(_options.Size) / 2.0f;
    // Keeps the wider span at 80% of the half width, inside the screen. At 540 wide, a factor of
    // 2.5 goes from 86.4 to 216 pixels off the middle.
    const float reach = middle.x * 0.8f / std::max(1.0f, factor);
    for (int frame = 0; frame <= Frames + 1; ++frame) {
        const TouchPhase phase = frame == 0       ? TouchPhase::Began
                                 : frame > Frames ? TouchPhase::Ended
                                                  : TouchPhase::Moved;
        const Vector2 offset(Lerp(reach, reach * factor, static_cast<float>(frame) / Frames), 0);
        Input::PostTouch({.Id = 0, .Phase = phase, .Position = middle - offset});
        Input::PostTouch({.Id = 1, .Phase = phase, .Position = middle + offset});
        Frame();
    }
}

void Driver::Back() {
    for (const bool down : {true, false}) {
        Input::PostKey(Key::Back, down);
        Frame();
    }
}

void Driver::SetMinimised(bool minimised) {
    _runtime.SetFocused(!minimised);
    _runtime.SetPaused(minimised);
    // As in the window, one more frame lets go of whatever was held.
    _minimised = false;
    Frame();
    // Set only after the frame, which would otherwise take the background path.
    _minimised = minimised;
}

void Driver::Quit() {
    _game.reset();
    FailOnError();
}

bool Driver::LogContains(std::string_view text) const {
    return std::ranges::any_of(_log, [text](const std::string& line) { return line.find(text) != std::string::npos; });
}

std::string Driver::LogTail() const {
    return fmt::to_string(fmt::join(_log.end() - std::min<std::ptrdiff_t>(std::ssize(_log), 8), _log.end(), "\n"));
}

void Driver::NoteLogLine(const std::string& text, const std::string& trace, bool isError) {
    _log.push_back(text);
    if (_log.size() > KeptLogLines) {
        _log.pop_front();
    }
    // Only the first error is held until it is thrown. Errors let through are still in the log,
    // where LogContains finds them.
    if (isError && !_options.AllowErrors && _firstError.empty() && !IsCancelledPurchase(text)) {
        _firstError = text + "\n" + trace;
    }
}

void Driver::FailOnError() {
    if (!_firstError.empty()) {
        // Emptied as it is thrown, so a caller that catches it can run on.
        throw StepFailure("the game logged an error: {}", std::exchange(_firstError, {}));
    }
    if (_game && _game->HasFailed()) {
        throw StepFailure("the game could not start");
    }
}

} // namespace Playtest
