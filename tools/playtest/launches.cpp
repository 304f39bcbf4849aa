/*
 * Plays a script across several launches of the game, each in a forked child. The parent waits for
 * each child and forks again for as long as the child asked for another launch. The position in
 * the script, the clock and the leave to log errors pass between them in shared memory, which
 * outlives a child that dies.
 */
#include "playtest/launches.h"

#include "engine/base/time.h"
#include "playtest/steps.h"

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

namespace Playtest {
namespace {

/// What one launch leaves for the next, in memory that all share.
struct Progress {
    std::size_t NextStep = 0;
    std::int64_t ClockMs = 0;
    bool AllowErrors = false;
    // True at first to get the first launch; the parent clears it before each fork, or the child
    // would play no steps.
    bool WantsLaunch = true;
};

void PlayUntilExit(Driver& game, const std::vector<Step>& steps, Progress& progress) {
    while (progress.NextStep < steps.size() && !progress.WantsLaunch) {
        // Counted before it runs, so the next launch does not repeat it and Place can name it
        // after a failure.
        const Step& step = steps[progress.NextStep++];
        RunStep(game, step);
        // The _exit below does not flush stdio, so output still buffered would be lost.
        std::fflush(stdout);
        progress.ClockMs = Engine::Time::UtcNowMs();
        progress.AllowErrors = game.AllowsErrors();
        progress.WantsLaunch = step.Verb == "relaunch" || step.Verb == "crash";
        if (step.Verb == "crash") {
            _exit(Passed);
        }
    }
    game.Quit();
}

std::string Place(const std::string& scriptName, const std::vector<Step>& steps, const Progress& progress) {
    if (progress.NextStep == 0) {
        return scriptName;
    }
    const Step& step = steps.at(progress.NextStep - 1);
    return fmt::format("{}:{}: {} {}", scriptName, step.Line, step.Verb, step.Text(0));
}

ExitStatus Launch(const std::string& scriptName, const std::vector<Step>& steps, const Options& options,
                  Progress& progress) {
    // Outside the try block, so that the handler can still read the log. It is empty if the
    // constructor threw, which counts as bad usage.
    std::optional<Driver> game;
    try {
        PlayUntilExit(game.emplace(options), steps, progress);
        return Passed;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", Place(scriptName, steps, progress), error.what());
        if (!game || dynamic_cast<const UsageError*>(&error) != nullptr) {
            return BadUsage;
        }
        fmt::print(stderr, "The log ends:\n{}\n", game->LogTail());
        return Failed;
    }
}

} // namespace

ExitStatus PlayScript(const std::string& scriptName, const std::vector<Step>& steps, const Options& options) {
    void* shared = mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) {
        throw Engine::Exception("Cannot share memory: {}", std::strerror(errno));
    }
    Progress& progress = *new (shared) Progress{.ClockMs = options.ClockMs};

    // Each launch gets another seed, yet the same one on every run: 1, then 1000004.
    for (Options launch = options; std::exchange(progress.WantsLaunch, false); launch.Seed += 1'000'003) {
        launch.ClockMs = progress.ClockMs;
        launch.AllowErrors = progress.AllowErrors;
        const pid_t child = fork();
        if (child == 0) {
            // Keeps the game from outliving a parent that is killed.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            // The child must end here, or it would go on into the parent's loop and fork launches
            // of its own.
            std::exit(Launch(scriptName, steps, launch, progress));
        }
        int status = 0;
        if (child < 0 || waitpid(child, &status, 0) < 0) {
            throw Engine::Exception("Cannot launch the game: {}", std::strerror(errno));
        }
        if (WIFSIGNALED(status)) {
            fmt::print(stderr, "{}: the game died: {}\n", Place(scriptName, steps, progress),
                       strsignal(WTERMSIG(status)));
        }
        if (status != 0) {
            // Death by a signal also makes the status nonzero, and counts as Failed.
            return WIFEXITED(status) && WEXITSTATUS(status) == BadUsage ? BadUsage : Failed;
        }
    }
    return Passed;
}

} // namespace Playtest
