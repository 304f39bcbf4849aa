/*
 * Checks how the localization manager picks a language, when labels become available and how a
 * malformed table is reported. Each test puts the preferences and content in place before
 * InitManager, which settles the language. LoadAndReadDictionary then reads the table of that
 * language, so it has to come second.
 */
#include "engine/system/preferences.h"
#include "services/localization/localization_manager.h"
#include "services/services_fixture.h"
#include "support/scoped_variable.h"

namespace AppSystems {
namespace {

using Engine::Preferences;
using LocalizationTest = Testing::ServicesTest;

TEST_F(LocalizationTest, ChoosesTheStoredThenTheDevicesThenTheFirstLanguage) {
    _engine.AddContent("settings/LocalizationSettings.json", R"({"Languages": [
        {"Language": "German", "Hidden": true}, {"Language": "English"}, {"Language": "Russian"}]})");
    struct Case {
        const char *Stored, *Locale, *Chosen;
    };
    // A stored "English" beats the ru_RU locale. "German" is hidden and gives way to the English
    // of en_GB. "russian" fails on its case and fr_FR has no entry, so the first entry, German, is
    // taken although it is hidden.
    for (const Case& test : {Case{"English", "ru_RU", "English"}, Case{"", "ru_RU", "Russian"},
                             Case{"German", "en_GB", "English"}, Case{"russian", "fr_FR", "German"}}) {
        const Testing::ScopedVariable locale("LANGUAGE", test.Locale);
        Preferences::SetString("Language", test.Stored);
        LocalizationManager localization;
        localization.InitManager();
        EXPECT_EQ(localization.Language(), test.Chosen);
        // The choice is written back, so a stored value that could not be used is replaced.
        EXPECT_EQ(Preferences::GetString("Language"), test.Chosen);
    }
}

TEST_F(LocalizationTest, TheErrorDialogsLabelsAreThereBeforeTheLanguagesTable) {
    Preferences::SetString("Language", "Russian");
    _engine.AddContent("localization/RemoteDictionary_Russian.csv", "Key,Russian\nLeft,Осталось {0} ({1:0.#})");
    LocalizationManager localization;
    localization.InitManager();
    EXPECT_EQ(localization.GetLabel("System_Restart_Button"), "Перезапустить");
    EXPECT_FALSE(localization.HasLabel("Left"));

    Await(localization.LoadAndReadDictionary());
    // The format {1:0.#} keeps at most one decimal, so 2.26 becomes 2.3.
    EXPECT_EQ(localization.GetLabelFormat("Left", "риса", 2.26f), "Осталось риса (2.3)");
    // The table adds to the labels that were there before it and does not replace them.
    EXPECT_TRUE(localization.HasLabel("System_Restart_Button"));
}

TEST_F(LocalizationTest, ABrokenTableIsNamedWithItsRecord) {
    Preferences::SetString("Language", "English");
    _engine.AddContent("localization/RemoteDictionary_English.csv", "Key,English\nLonely");
    LocalizationManager localization;
    localization.InitManager();
    Await(localization.LoadAndReadDictionary());
    // The record has one field where the header has two. The error is collected by the engine and
    // does not come out of Await.
    EXPECT_THAT(_engine.TakeExceptions(), testing::ElementsAre(testing::ContainsRegex("English.csv.*Lonely")));
    EXPECT_FALSE(localization.LocalizationsLoaded());
}

} // namespace
} // namespace AppSystems
