/*
 * Checks what the engine asks of the operating system: opening an address, starting a program and
 * finding the user's language. Addresses go to a launcher callback that records the command, while
 * the program test starts an actual process and watches for the file it creates.
 */
#include "engine/system/desktop.h"

#include "engine/system/device.h"
#include "support/scoped_variable.h"
#include "support/test_engine.h"

#include <gmock/gmock.h>

#include <thread>

namespace Engine {
namespace {

using testing::ElementsAre;

TEST(DesktopTest, OpensOnlyWebAndMailAddresses) {
    std::vector<std::vector<std::string>> commands;
    // The list is never empty after the insertion, so the callback reports success and OpenUrl can
    // return true.
    Desktop::SetLauncher([&](const auto& command) { return !commands.emplace_back(command).empty(); });
    for (const char* url : {"file:///etc/passwd", "--help", "/bin/sh", "https://a\nb", ""}) {
        EXPECT_FALSE(Desktop::OpenUrl(url)) << url;
    }
    // Spaces and "$(b)" must arrive inside one argument, as the recorded command shows.
    EXPECT_TRUE(Desktop::OpenUrl("https://example.org/?a=$(b) c"));
    // Without a launcher even a mail address fails. This also drops the callback that refers to
    // the local list.
    Desktop::SetLauncher({});
    EXPECT_FALSE(Desktop::OpenUrl("mailto:someone@example.org"));

    EXPECT_THAT(commands, ElementsAre(ElementsAre("xdg-open", "https://example.org/?a=$(b) c")));
}

TEST(DesktopTest, StartsAProgramWithItsArgumentsUntouched) {
    const Testing::TemporaryFolder folder;
    // A shell would split this name at the space and semicolon and expand the variable.
    const auto file = folder.Path() / "a b; $HOME";
    EXPECT_FALSE(Desktop::StartProcess({"no-such-program-anywhere"}));
    ASSERT_TRUE(Desktop::StartProcess({"touch", file}));
    // The program runs on its own, so its file may appear late; the loop allows about 30 seconds.
    for (int attempt = 0; attempt < 3000 && !exists(file); ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(exists(file));
}

TEST(DeviceTest, NamesTheUsersLanguage) {
    // In a list such as "de:en" the first language decides.
    for (const auto& [locale, name] :
         {std::pair{"ru_RU.UTF-8", "Russian"}, {"de:en", "German"}, {"C.UTF-8", "English"}, {"tlh", "Unknown"}}) {
        const Testing::ScopedVariable language("LANGUAGE", locale);
        EXPECT_EQ(Device::SystemLanguage(), name);
    }
}

} // namespace
} // namespace Engine
