#pragma once

#include "engine/base/exception.h"
#include "support/scoped_variable.h"

#include <csignal>
#include <cstdio>

namespace Testing {

/// An X server with no screen, on which windows open while this lives.
class VirtualDisplay {
public:
    VirtualDisplay(int width, int height) {
        const auto command =
            fmt::format("echo $$; exec Xvfb -displayfd 1 -screen 0 {}x{}x24 2>/dev/null", width, height);
        _server = popen(command.c_str(), "r");
        int number = 0;
        if (_server == nullptr || std::fscanf(_server, "%d %d", &_process, &number) != 2) {
            throw Engine::Exception("Xvfb did not start");
        }
        _display.emplace("DISPLAY", fmt::format(":{}", number).c_str());
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    ~VirtualDisplay() {
        kill(_process, SIGTERM);
        pclose(_server);
    }

    /// Moves and presses the real pointer and keys: "mousemove 10 20 click 1".
    static bool Operate(const std::string& commands) { return std::system(("xdotool " + commands).c_str()) == 0; }

private:
    std::FILE* _server = nullptr;
    int _process = 0;
    ScopedVariable _driver{"SDL_VIDEODRIVER", "x11"};
    std::optional<ScopedVariable> _display;
};

} // namespace Testing
