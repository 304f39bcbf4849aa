#pragma once

#include "app/game_process.h"
#include "engine/base/math.h"
#include "engine/runtime.h"
#include "playtest/frame_stats.h"

#include <functional>

namespace Playtest {

struct Options {
    std::filesystem::path DataFolder;
    std::filesystem::path SettingsFile;
    glm::ivec2 Size{540, 960};
    std::uint64_t Seed = 1;
    std::int64_t ClockMs = 0;
    bool DrawEveryFrame = false;
    bool AllowErrors = false;
};

/// The real game, run frame by frame, with a player's means of input. An error in the log fails the frame.
class Driver {
public:
    static constexpr double FrameSeconds = 1.0 / 60;

    explicit Driver(const Options& options);

    Engine::Runtime& Runtime() { return _runtime; }
    FrameStats& Stats() { return _stats; }
    std::uint64_t Seed() const { return _options.Seed; }

    void Frame();
    void Wait(double seconds);
    /// False when the time runs out first.
    bool WaitUntil(const std::function<bool()>& condition, double seconds);

    // Points are pixels from the bottom left.
    void Hold(Engine::Vector2 point, double seconds);
    void Tap(Engine::Vector2 point) { Hold(point, 0); }
    void Drag(Engine::Vector2 from, Engine::Vector2 to, double seconds);
    /// Two fingers about the middle of the screen, ending `factor` times as far apart.
    void Pinch(float factor);
    void Back();
    void SetMinimised(bool minimised);

    /// Runs the quit path.
    void Quit();

    bool AllowsErrors() const { return _options.AllowErrors; }
    void AllowErrors() { _options.AllowErrors = true; }
    bool LogContains(std::string_view text) const;
    /// The newest lines, for the report of a failure.
    std::string LogTail() const;

private:
    void NoteLogLine(const std::string& text, const std::string& trace, bool isError);
    void FailOnError();

    Options _options;
    std::deque<std::string> _log;
    std::string _firstError;
    bool _minimised = false;
    Engine::Lifetime _lifetime;
    Engine::Runtime _runtime;
    FrameStats _stats;
    std::optional<AppSystems::GameProcess> _game;
};

} // namespace Playtest
