#pragma once

#include "engine/system/window.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace Engine {

struct RuntimeOptions {
    /// Where everything is written; made if it is missing.
    std::filesystem::path DataFolder;
    /// Searched before the game's own content.
    std::vector<std::filesystem::path> ExtraContentRoots;
    /// Without one, every run differs.
    std::optional<std::uint64_t> Seed;
    WindowOptions Display;
};

/// The running engine. There is one at a time; when it goes, every module is back at its first state.
class Runtime {
public:
    enum class Drawing { InWindow, Skipped };

    /// Throws, with one clear line, when the machine cannot run the game.
    explicit Runtime(const RuntimeOptions& options);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    /// Runs frames in real time until the game quits.
    void Run();
    /// One whole frame of the given length. It is drawn only if there is a window.
    void Step(double seconds, Drawing drawing = Drawing::InWindow);
    /// What goes on while the game stands still: web requests, and the engine's own routines such as reminders.
    void StepInBackground();

    /// Tells the components that the game went to the background, or came back.
    void SetPaused(bool paused);
    bool IsPaused() const { return _paused; }
    void SetFocused(bool focused);

    /// Runs the quit path, once.
    void Quit();
    bool HasQuit() const { return _quit; }

private:
    bool _paused = false;
    bool _focused = true;
    bool _quit = false;
};

} // namespace Engine
