/*
 * Checks the settings that the game ships with, a file that overrides them, and the build's
 * description of itself. With writes a text to a file, loads the shipped settings afresh and
 * applies the file on top, so one test's overrides do not reach the next. A refused text leaves
 * With as an exception.
 */
#include "services/settings/settings.h"

#include "engine/base/files.h"
#include "services/services_fixture.h"
#include "services/settings/build_info.h"
#include "support/scoped_variable.h"

namespace AppSystems {
namespace {

using testing::HasSubstr;
using testing::Not;

class SettingsTest : public Testing::ServicesTest {
protected:
    static Settings With(std::string_view overrides) {
        const auto file = Engine::Files::DataFolder() / "mine.json";
        // The same file is written on each call, and its name is what the error message has to
        // contain.
        Engine::Files::WriteAtomically(file, overrides);
        Settings settings = Settings::Load();
        settings.Override(file);
        return settings;
    }
};

TEST_F(SettingsTest, ShipWithoutSecretsDebugToolsOrRemoteLogging) {
    // The names are bound by position, so the application's group must stay the first of exactly
    // two.
    const auto [application, sdk] = Settings::Load();
    EXPECT_FALSE(application.Testing || application.ShowLoginPanel || application.SendToGraylog || sdk.Testing);
    EXPECT_EQ(sdk.BrevantoSdkSettings.ApplicationSecretProd + sdk.BrevantoSdkSettings.ApplicationSecretStage, "");
}

TEST_F(SettingsTest, AFileChangesOnlyTheFieldsThatItGives) {
    const Settings settings = With(R"({"SdkSettings": {"BrevantoSdkSettings": {"EventQueueSize": 5}}})");
    EXPECT_EQ(settings.SdkSettings.BrevantoSdkSettings.EventQueueSize, 5);
    // A neighbour of the changed field keeps its shipped value, so the file is merged field by
    // field and does not replace the whole nested record.
    EXPECT_EQ(settings.SdkSettings.BrevantoSdkSettings.ApplicationBundleId, "nerilo");
}

TEST_F(SettingsTest, ABadFileIsRefusedWithThePlaceAndWithoutItsSecrets) {
    // A misspelt name is refused and not ignored, and a text in place of a number is reported by
    // its field. The last text breaks off inside a secret, so the message may give the line but
    // must not quote it.
    for (const auto& [text, place] :
         {std::pair{R"({"ApplicationSettings": {"Tesing": true}})", "Tesing"},
          {R"({"ApplicationSettings": {"GraylogPort": "high"}})", "GraylogPort"},
          {R"({"SdkSettings": {"BrevantoSdkSettings": {"ApplicationSecretProd": "hunter2)", "line 1"}}) {
        EXPECT_THAT([&] { With(text); }, testing::ThrowsMessage<Engine::Exception>(AllOf(
                                             HasSubstr("mine.json"), HasSubstr(place), Not(HasSubstr("hunter2")))));
    }
}

TEST_F(SettingsTest, TheBuildDescribesItself) {
    // POSIX zones count westwards, so EAST-3 is three hours ahead of UTC.
    const Testing::ScopedVariable zone("TZ", "EAST-3");
    BuildInfo build = BuildInfo::Load();
    EXPECT_THAT(build.ToString(), testing::StartsWith("BundleIdentifier: nerilo\nBundleVersion: "));
    EXPECT_GT(build.BuildTimestamp(), std::chrono::sys_days(std::chrono::year(2020) / 1 / 1));

    build.SetBuildTimestamp(Core::Origin);
    EXPECT_EQ(build.BuildFileTime, 116'444'736'000'000'000);
    // Reading adds the local offset to the stored time: Origin goes in, and three hours later
    // comes out.
    EXPECT_EQ(build.BuildTimestamp(), Core::Origin + std::chrono::hours(3));
}

} // namespace
} // namespace AppSystems
