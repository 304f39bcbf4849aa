/*
 * Runs the built program as a separate process through the shell and checks its exit status and
 * its output. Each run works in a temporary folder that also serves as its data folder, so the
 * user's own settings play no part.
 */
#include "engine/base/files.h"
#include "engine/system/preferences_file.h"
#include "support/test_engine.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

namespace {

using testing::HasSubstr;

/// Runs the shipped program, with no display.
class CommandLineTest : public testing::Test {
protected:
    int Run(const std::string& arguments, const std::string& prefix = "SDL_VIDEODRIVER=x11") {
        // The program is expected beside the running test binary, wherever the tests are started
        // from.
        const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("nerilo");
        const int status =
            std::system(fmt::format("cd '{0}' && env -u DISPLAY XDG_DATA_HOME='{0}' {1} '{2}' {3} >output 2>&1",
                                    _folder.Path().string(), prefix, program.string(), arguments)
                            .c_str());
        _output = Engine::Files::Read(_folder.Path() / "output");
        return WEXITSTATUS(status);
    }

    void ExpectOneLineWith(const std::string& text) const {
        EXPECT_THAT(_output, HasSubstr(text));
        EXPECT_EQ(std::ranges::count(_output, '\n'), 1) << _output;
    }

    Testing::TemporaryFolder _folder;
    std::string _output;
};

TEST_F(CommandLineTest, ABadOptionIsOneLineAndStatus2) {
    for (const auto& [arguments, named] : {std::pair{"--fast", "--fast"},
                                           {"--size 540", "--size"},
                                           {"--size 0x960", "--size"},
                                           {"--settings missing.json", "missing.json"}}) {
        EXPECT_EQ(Run(arguments), 2) << arguments;
        ExpectOneLineWith(named);
    }
    EXPECT_EQ(Run("--version"), 0);
    ExpectOneLineWith("Nerilo");
}

TEST_F(CommandLineTest, AMachineThatCannotRunTheGameIsOneLineAndStatus1) {
    EXPECT_EQ(Run(""), 1);
    ExpectOneLineWith("display");

    // Holds the preferences that the program will want. The display is still missing, so the
    // changed message shows that the preferences are checked first.
    const Engine::PreferencesFile otherProcess(_folder.Path() / "nerilo");
    EXPECT_EQ(Run(""), 1);
    ExpectOneLineWith("in use");
}

} // namespace
