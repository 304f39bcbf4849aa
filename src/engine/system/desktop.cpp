/*
 * Passes addresses and notifications to other programs through a replaceable launcher, and
 * provides the launcher that really starts processes. OpenUrl and Notify go through Launch, which
 * fails while no launcher is set. With StartProcess as the launcher, true means only that the
 * program was started, not that it did its work.
 */
#include "engine/system/desktop.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>

#include "engine/base/log.h"

namespace Engine {
namespace {

Desktop::Launcher CurrentLauncher;
std::vector<pid_t> Children;

bool Launch(const std::vector<std::string>& command) {
    return CurrentLauncher && CurrentLauncher(command);
}

bool IsWebOrMailAddress(std::string_view url) {
    const bool knownScheme = url.starts_with("http://") || url.starts_with("https://") || url.starts_with("mailto:");
    // Taking each byte as unsigned keeps those above 127 within the range that iscntrl accepts.
    return knownScheme && std::ranges::none_of(url, [](unsigned char c) { return std::iscntrl(c) != 0; });
}

} // namespace

void Desktop::SetLauncher(Launcher launcher) {
    CurrentLauncher = std::move(launcher);
}

bool Desktop::StartProcess(const std::vector<std::string>& command) {
    // Collects children that have ended, which would otherwise stay as zombies. With WNOHANG,
    // waitpid gives 0 only while the child is still running.
    std::erase_if(Children, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });

    std::vector<std::string> words = command;
    std::vector<char*> arguments;
    for (std::string& word : words) {
        // These pointers lead into the strings of words, which must stay unchanged until the spawn
        // is done.
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);

    // A browser must neither inherit our files and sockets nor die with us on Ctrl+C.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);

    pid_t child = 0;
    const int error = posix_spawnp(&child, words.at(0).c_str(), &actions, &attributes, arguments.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (error == 0) {
        Children.push_back(child);
    }
    return error == 0;
}

bool Desktop::OpenUrl(std::string_view url) {
    if (!IsWebOrMailAddress(url)) {
        // The {:?} format escapes control characters, which a refused address may contain.
        Log::Warning(fmt::format("Refused to open {:?}: not a web or mail address", url));
        return false;
    }
    const bool opened = Launch({"xdg-open", std::string(url)});
    if (!opened) {
        Log::Warning(fmt::format("No program here opens {}", url));
    }
    return opened;
}

bool Desktop::Notify(std::string_view title, std::string_view body, std::string_view icon) {
    // After "--", a title such as "-5 points" is taken as text and not as an option.
    return Launch({"notify-send", fmt::format("--icon={}", icon), "--", std::string(title), std::string(body)});
}

} // namespace Engine
