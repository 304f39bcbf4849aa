/*
 * Follows the profile from the game's data into the preferences and back: a save stamps and stores
 * it, a timer repeats the save, and a stored text that cannot be read is left as it is. The last
 * test covers single preference records, where the caller chooses what a missing or unreadable one
 * leads to.
 */
#include "core/preferences/player_prefs_wrapper.h"
#include "services/saving/player_prefs_manager.h"
#include "services/saving/save_trigger_manager.h"
#include "services/saving/serverless_local_profile_manager.h"
#include "services/services_fixture.h"
#include "services/settings/build_info.h"

namespace AppSystems {
namespace {

using Engine::Preferences;

class SavingTest : public Testing::ServicesTest {
protected:
    SavingTest() {
        Bind(_serializer, _build);
        // Built only after the serializer and the build are bound. The cast makes the scope
        // register it under its interface and not under its own class.
        Bind(static_cast<ILocalProfileManager&>(_profiles.emplace()));
        _saves.InitManager();
    }

    /// Whether the profile is written in the next seconds.
    bool SavesWithin(double seconds) {
        // With the key removed, finding it again proves a write within this wait.
        Preferences::DeleteKey("Profile");
        _engine.Wait(seconds);
        return Preferences::HasKey("Profile");
    }

    Core::SharedSerializer _serializer;
    BuildInfo _build{.BundleVersion = "2.5"};
    std::optional<ServerlessLocalProfileManager> _profiles;
    SaveTriggerManager _saves;
};

TEST_F(SavingTest, ASaveIsStampedAndLoadsBack) {
    // With nothing stored, Load gives a new profile, and the next line shows that it does not
    // write it.
    EXPECT_EQ(_profiles->Load()->BundleVersion, "");
    EXPECT_FALSE(Preferences::HasKey("Profile"));

    _context.Data->Common.Currencies.Currencies["Soft"].Value = 1e18;
    _saves.SaveData();

    const auto loaded = _profiles->Load();
    EXPECT_EQ(loaded->Common.Currencies.Currencies.at("Soft").Value, 1e18);
    EXPECT_EQ(loaded->Common.Time.LastSaveTimestampMs, Noon);
    EXPECT_EQ(loaded->BundleVersion, "2.5");
}

TEST_F(SavingTest, SavesFifteenSecondsOfGameTimeAfterTheLastSave) {
    EXPECT_FALSE(SavesWithin(14.9));
    EXPECT_TRUE(SavesWithin(0.2));

    _engine.Wait(10);
    // Ten seconds into the interval, this save starts it anew. Otherwise the timer would write
    // five seconds into the next wait.
    _saves.SaveData();
    EXPECT_FALSE(SavesWithin(14.9));
    // Game time stands still at scale 0, so these 20 seconds add nothing to the 14.9 already
    // counted, and 0.2 more complete the fifteen.
    Engine::Time::SetTimeScale(0);
    EXPECT_FALSE(SavesWithin(20));
    Engine::Time::SetTimeScale(1);
    EXPECT_TRUE(SavesWithin(0.2));
}

TEST_F(SavingTest, AnUnreadableProfileThrowsAndIsNeverReplaced) {
    _context.Data = nullptr;
    // The texts go from broken syntax through wrong types to well-formed records that are refused
    // for their values, so parsing alone is not enough.
    for (const char* text :
         {"{", "null", "", "[]", R"({"Common": 5})",
          R"({"Main": {"CurrentLevel": {"ShipTransporters": [{"Level": 2147483647}]}}})",
          R"({"Common": {"Timers": {"Timers": {"a": {"TargetTimestampMs": -9000000000000000000}}}}})",
          R"({"Main": {"DailyTasksData": {"LastRefreshDateTimeStamp": 1894017600000}}})"}) {
        _profiles->SetSave(text);
        EXPECT_THROW(_profiles->Load(), Engine::Exception) << text;
        // Longer than the save interval, so a timer that still wrote would replace the stored
        // text.
        _engine.Wait(16);
        EXPECT_EQ(Preferences::GetString("Profile", "missing"), text);
    }
}

TEST_F(SavingTest, APreferenceRecordFollowsItsPolitics) {
    using NotFound = Core::PlayerPrefsWrapper::NotFoundPolitics;
    using Unreadable = Core::PlayerPrefsWrapper::DeserializationExceptionPolitics;
    const Core::DefaultSerializer serializer;
    Core::PlayerPrefsWrapper wrapper(serializer);
    PlayerPrefsManager prefs(wrapper);
    const char* key = "loginpanel_launchsettings";

    EXPECT_FALSE(prefs.LaunchSettings().SkipTutorial);
    // Comes back empty, which also shows that the read above gave a default record without storing
    // it.
    EXPECT_FALSE(wrapper.LoadPrefsFromJson<LaunchSettings>(key, NotFound::ReturnNull, Unreadable::ThrowException));
    prefs.SetLaunchSettings({.SkipTutorial = true});
    EXPECT_TRUE(prefs.LaunchSettings().SkipTutorial);

    Preferences::SetString(key, "{");
    EXPECT_THROW(prefs.LaunchSettings(), Engine::Exception);
    // Ignore gives a usable record where the call above threw, and the broken text stays stored.
    EXPECT_TRUE(wrapper.LoadPrefsFromJson<LaunchSettings>(key, NotFound::Instantiate, Unreadable::Ignore));
    EXPECT_EQ(Preferences::GetString(key), "{");
}

} // namespace
} // namespace AppSystems
