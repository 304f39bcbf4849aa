#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Hands things over to the user's other programs. No shell is ever involved, and nothing is started until a
/// launcher is set: only the shipped game sets one, so tests and tools leave the desktop alone.
class Desktop {
public:
    /// Starts a program (the first word) with its arguments; false when it could not.
    using Launcher = std::function<bool(const std::vector<std::string>& command)>;

    static void SetLauncher(Launcher launcher);
    /// The real launcher. It looks the program up on the PATH and does not wait for it.
    static bool StartProcess(const std::vector<std::string>& command);

    /// Opens an http, https or mailto address in the user's browser or mail program. Anything else is refused with
    /// a warning.
    static bool OpenUrl(std::string_view url);
    /// False where the desktop has no notification tool.
    static bool Notify(std::string_view title, std::string_view body, std::string_view icon);
};

} // namespace Engine
