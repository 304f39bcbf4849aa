/*
 * Reads the command line and the script, checks the steps and hands them to PlayScript, whose
 * result becomes the exit code. Exceptions that get this far end as bad usage, while failures
 * during play are printed by the child and come back as a status.
 */
#include "engine/base/files.h"
#include "engine/base/temporary_folder.h"
#include "playtest/launches.h"
#include "playtest/steps.h"

#include <CLI/CLI.hpp>

#include <ctime>
#include <iostream>

namespace {

using namespace Playtest;

std::int64_t ParseClock(const std::string& text) {
    std::tm time{};
    const char* end = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%SZ", &time);
    // strptime stops at the first character that does not fit, so text left after the Z is refused
    // too.
    if (end == nullptr || *end != '\0') {
        throw UsageError("--clock: \"{}\" is not a time like 2030-01-07T12:00:00Z", text);
    }
    // timegm reads the fields as UTC whatever the local zone: 1970-01-01T00:01:00Z gives 60000 ms.
    return timegm(&time) * 1000;
}

std::string ReadScript(const std::string& name) {
    return name == "-" ? std::string(std::istreambuf_iterator<char>(std::cin), {}) : Engine::Files::Read(name);
}

ExitStatus Play(const std::string& script, Options options) {
    const auto steps = ParseScript(ReadScript(script));
    // The whole script is checked before the first launch, not step by step during play.
    std::ranges::for_each(steps, CheckStep);
    if (!options.DataFolder.empty()) {
        return PlayScript(script, steps, options);
    }
    // Must live until PlayScript returns, since a relaunch goes on from the data that the launch
    // before it left.
    const Engine::TemporaryFolder folder;
    options.DataFolder = folder.Path();
    return PlayScript(script, steps, options);
}

} // namespace

int main(int argc, char** argv) {
    CLI::App commandLine("Plays Nerilo from a script, with no display. See docs/playtest.md.");
    Options options;
    std::string script;
    std::string clock = "2030-01-07T12:00:00Z";
    // The option needs two plain values to split 540x960 into; they are copied back after parsing,
    // so the default size holds when it is not given.
    std::array size{options.Size.x, options.Size.y};
    commandLine.add_option("script", script, "The script; - for standard input")->required();
    commandLine.add_option("--data-dir", options.DataFolder, "The data folder (default: a fresh temporary one)");
    commandLine.add_option("--settings", options.SettingsFile, "A JSON file laid over the shipped settings");
    commandLine.add_option("--size", size, "The screen, as WxH")->delimiter('x')->check(CLI::Range(1, 8192));
    commandLine.add_option("--seed", options.Seed, "The seed of all randomness")->capture_default_str();
    commandLine.add_option("--clock", clock, "The UTC time at the start")->capture_default_str();
    commandLine.add_flag("--draw", options.DrawEveryFrame, "Draw every frame, not only for a screenshot");

    try {
        commandLine.parse(argc, argv);
        options.Size = {size[0], size[1]};
        options.ClockMs = ParseClock(clock);
        return Play(script, options);
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives as a ParseError, with exit code 0. This handler must
        // stand before the one for std::exception, its base class.
        return commandLine.exit(error) == 0 ? Passed : BadUsage;
    } catch (const std::exception& error) {
        fmt::print(stderr, "playtest: {}\n", error.what());
        return BadUsage;
    }
}
