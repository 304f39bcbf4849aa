#include "app/game_process.h"
#include "engine/base/exception.h"
#include "engine/system/desktop.h"

#include <CLI/CLI.hpp>

#include <cstdio>

namespace {

constexpr int BadUsage = 2;

struct Options {
    Engine::RuntimeOptions Runtime{.Display = {.Open = true, .Title = "Nerilo"}};
    std::string SettingsFile;
};

std::filesystem::path DefaultDataFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && *data == '/') {
        return std::filesystem::path(data) / "nerilo";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::filesystem::path(home) / ".local/share/nerilo";
    }
    throw Engine::Exception("HOME is not set; name a data folder with --data-dir");
}

/// None when the user has only asked for the help or the version. Throws for a bad option or settings file.
std::optional<Options> ParseOptions(int count, char** words) {
    Options options;
    std::string dataFolder;
    std::array size{options.Runtime.Display.Size.x, options.Runtime.Display.Size.y};
    CLI::App parser("Nerilo, an idle sushi-restaurant game", "nerilo");
    parser.add_option("--data-dir", dataFolder, "Where the save and the logs are kept ($XDG_DATA_HOME/nerilo)")
        ->type_name("DIR");
    parser.add_option("--settings", options.SettingsFile, "JSON that overrides ApplicationSettings and SdkSettings")
        ->type_name("FILE");
    parser.add_option("--size", size, "The window's size (540x960)")
        ->delimiter('x')
        ->check(CLI::Range(1, 8192))
        ->option_text("WxH");
    parser.set_version_flag("--version", "Nerilo " NERILO_VERSION);
    try {
        parser.parse(count, words);
    } catch (const CLI::Success& request) {
        parser.exit(request);
        return std::nullopt;
    }

    options.Runtime.DataFolder = dataFolder.empty() ? DefaultDataFolder() : std::filesystem::path(dataFolder);
    options.Runtime.Display.Size = {size[0], size[1]};
    if (!options.SettingsFile.empty()) {
        // A trial, so that a bad file is refused before a window opens.
        AppSystems::Settings().Override(options.SettingsFile);
    }
    return options;
}

int Play(const Options& options) {
    Engine::Desktop::SetLauncher(Engine::Desktop::StartProcess);
    Engine::Runtime runtime(options.Runtime);
    const AppSystems::GameProcess game(runtime, options.SettingsFile);
    runtime.Run();
    return game.HasFailed() ? EXIT_FAILURE : EXIT_SUCCESS;
}

} // namespace

int main(int count, char** words) {
    int failure = BadUsage;
    try {
        const std::optional<Options> options = ParseOptions(count, words);
        failure = EXIT_FAILURE;
        return options ? Play(*options) : EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "nerilo: %s\n", error.what());
        return failure;
    }
}
