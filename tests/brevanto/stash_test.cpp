#include "brevanto/events/event_manager.h"
#include "engine/base/files.h"
#include "engine/base/temporary_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/prctl.h>
#include <sys/resource.h>

namespace Brevanto {
namespace {

/// One run that finds the stash, adds an event and saves. Returns how many events it found.
std::size_t RunAndAddEvent() {
    EventManager events(100, std::nullopt);
    const std::size_t found = events.Queue().Count();
    events.SendEvent(EventData(Values{{"text", std::string(10'000, 'x')}}));
    events.SaveQueueInFile();
    return found;
}

/// The system kills the process, leaving no core, as soon as it has written that much of a file.
void DieAfterWriting(rlim_t bytes) {
    prctl(PR_SET_DUMPABLE, 0);
    std::signal(SIGXFSZ, SIG_DFL);
    const rlimit limit{bytes, bytes};
    setrlimit(RLIMIT_FSIZE, &limit);
}

TEST(StashDeathTest, AKillDuringAWriteLeavesTheLastWholeStash) {
    const Engine::TemporaryFolder folder;
    Engine::Files::SetDataFolder(folder.Path());
    std::size_t saved = RunAndAddEvent() + 1;

    for (const rlim_t written : {5'000, 25'000, 35'000}) {
        EXPECT_EXIT((DieAfterWriting(written), RunAndAddEvent()), testing::KilledBySignal(SIGXFSZ), "");
        EXPECT_EQ(file_size(folder.Path() / "_eventStash.new"), written);
        EXPECT_EQ(RunAndAddEvent(), saved++);
    }
}

} // namespace
} // namespace Brevanto
