/*
 * Checks that preferences survive reopening, crashes, failed writes and damaged files. Values pass
 * through the static Preferences interface into a temporary folder, and tests look at the result
 * by reopening that folder, by reading a copy of it or by comparing the bytes of the file. What
 * counts as stored depends on Save or a regular close, so the order of setting, saving and looking
 * matters throughout.
 */
#include "engine/system/preferences.h"

#include "engine/base/exception.h"
#include "engine/base/files.h"
#include "engine/system/preferences_file.h"
#include "support/log_recorder.h"
#include "support/test_engine.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

namespace Engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class PreferencesTest : public testing::Test {
protected:
    PreferencesTest() { Open(); }
    ~PreferencesTest() override { Preferences::Close(); }

    // A second call stands for a restart. The folder admits one holder at a time, so the call has
    // to let go of the earlier one first.
    void Open() { Preferences::Open(_folder.Path()); }

    /// What a new process would find if this one were killed now.
    PreferenceValues AfterACrash() {
        // A copy is read because the folder itself is still held open. Copying doesn't save
        // anything, so pending changes stay out of it.
        const Testing::TemporaryFolder snapshot;
        copy(_folder.Path(), snapshot.Path());
        return PreferencesFile(snapshot.Path()).ReadAll();
    }

    // The destructor's body runs before members are destroyed, so the preferences are closed while
    // their folder still exists.
    Testing::TemporaryFolder _folder;
};

TEST_F(PreferencesTest, ValuesOfEveryKindSurviveAReopening) {
    // The zero character is appended separately, as a literal would end at it. The text serves as
    // key and value, so both must cope with quotes, a comment mark and non-Latin letters.
    const std::string awkward = std::string("it's \"Суши\";") + '\0' + " --";
    Preferences::SetInt("count", -7);
    Preferences::SetFloat("whole", 2);
    Preferences::SetFloat("volume", 0.1f);
    Preferences::SetString(awkward, awkward);
    Preferences::SetString("digits", "42");
    Preferences::SetString("empty", "");
    Open();

    EXPECT_EQ(Preferences::GetInt("count"), -7);
    EXPECT_EQ(Preferences::GetFloat("whole"), 2);
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.1f);
    EXPECT_EQ(Preferences::GetString(awkward), awkward);
    // Text isn't converted to a number, so the fallback 5 comes back. An empty text, in contrast,
    // counts as present.
    EXPECT_EQ(Preferences::GetInt("digits", 5), 5);
    EXPECT_EQ(Preferences::GetString("empty", "fallback"), "");
    EXPECT_EQ(Preferences::GetString("absent", "fallback"), "fallback");
}

TEST_F(PreferencesTest, OnlySavedChangesSurviveACrash) {
    Preferences::SetInt("kept", 1);
    Preferences::SetInt("deleted", 1);
    Preferences::Save();
    Preferences::DeleteKey("deleted");
    Preferences::Save();
    // This change comes after the last save, so the snapshot must still show 1.
    Preferences::SetInt("kept", 2);
    EXPECT_EQ(AfterACrash(), (PreferenceValues{{"kept", 1}}));

    Preferences::DeleteAll();
    Preferences::Save();
    EXPECT_TRUE(AfterACrash().empty());
}

TEST_F(PreferencesTest, AFullDiskKeepsTheLastWholeSaveAndTheNextSaveCatchesUp) {
    Preferences::SetInt("a", 1);
    Preferences::Save();
    Preferences::SetInt("a", 2);
    // One megabyte can't fit under the limit of 1 << 18 bytes, a quarter of that, set below.
    Preferences::SetString("b", std::string(1 << 20, 'x'));

    const Testing::LogRecorder log;
    rlimit unlimited{};
    getrlimit(RLIMIT_FSIZE, &unlimited);
    // The hard limit stays as it was, since a process without privileges couldn't raise it again
    // afterwards.
    const rlimit full{.rlim_cur = 1 << 18, .rlim_max = unlimited.rlim_max};
    // By default this signal ends the process when a file grows past its limit; ignored, it lets
    // the write fail with an error.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    Preferences::Save();
    setrlimit(RLIMIT_FSIZE, &unlimited);

    EXPECT_EQ(log.Count("The preferences were not saved"), 1);
    EXPECT_EQ(AfterACrash(), (PreferenceValues{{"a", 1}}));
    // Nothing is set again here, so the failed save must have kept both changes pending.
    Preferences::Save();
    EXPECT_EQ(AfterACrash().size(), 2);
}

TEST_F(PreferencesTest, RefusesAFolderThatIsInUseOrCannotBeMade) {
    EXPECT_THAT([&] { PreferencesFile second(_folder.Path()); }, ThrowsMessage<Exception>(HasSubstr("in use")));
    // "preferences.db" is a file, so no folder can be made beneath it.
    EXPECT_THAT([&] { PreferencesFile nested(_folder.Path() / "preferences.db" / "data"); },
                ThrowsMessage<Exception>(HasSubstr("cannot be written")));
}

TEST_F(PreferencesTest, ADamagedFileIsRefusedAndLeftAsItIs) {
    // The long value makes the file big enough for the cut at 20,000 bytes and the overwritten
    // stretch from 4096 to 8191 to fall inside it.
    Preferences::SetString("Profile", std::string(50'000, 'x'));
    Preferences::Close();
    const auto file = _folder.Path() / "preferences.db";
    const std::string whole = Files::Read(file);

    for (const std::string& damaged : {std::string("not a database, but somebody's text"), whole.substr(0, 20'000),
                                       std::string(whole).replace(4096, 4096, 4096, '\xff')}) {
        Files::WriteAtomically(file, damaged);
        EXPECT_THAT([&] { Open(); }, ThrowsMessage<Exception>(HasSubstr("preferences.db")));
        // After the failed opening this value has nowhere to go; it must not reach the damaged
        // file, even on closing.
        Preferences::SetString("Profile", "new");
        Preferences::Close();
        // A plain comparison keeps a failure from printing the whole binary content.
        EXPECT_TRUE(Files::Read(file) == damaged);
    }
}

} // namespace
} // namespace Engine
