/*
 * Drives the lobby's dialogs with a simulated mouse and compares the texts they show, the values
 * they store and whether they are still open. Most steps follow one pattern: open a dialog through
 * Views(), let the engine run so that it appears, click, let it run again, then look. The returned
 * handles turn false once their dialog is gone, which is how closing is observed.
 */
#include "app/open_lobby_test.h"
#include "engine/base/time.h"
#include "engine/system/desktop.h"
#include "engine/system/preferences.h"
#include "engine/system/window.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "services/context/main_game_part_context.h"
#include "services/localization/localization_manager.h"
#include "ui/dialogs/currencies_header/dialog_currencies_header.h"
#include "ui/dialogs/daily_tasks/dialog_daily_tasks.h"
#include "ui/dialogs/daily_tasks/widget_daily_rewards.h"
#include "ui/dialogs/dialog_standard_with_buttons.h"
#include "ui/dialogs/settings/dialog_settings.h"
#include "ui/dialogs/settings/widget_slider_with_label.h"
#include "ui/framework/view_builder_manager.h"

#include <gmock/gmock.h>

namespace Ui {
namespace {

using Engine::Scenes::FindOfType;
using testing::ElementsAre;

using LobbyTest = Testing::OpenLobbyTest;

// The red button is given no action and closes the dialog; the green one has an action, which runs
// and leaves the dialog open.
TEST_F(LobbyTest, AStandardButtonClosesItsDialogOnlyIfItHasNoActionOfItsOwn) {
    int answers = 0;
    const auto dialog =
        Views().ShowStandardWithButtons("Common_Settings", "Tea?", ButtonConfig::CreateRed().SetText("No"),
                                        ButtonConfig::CreateGreen().SetText("Yes").SetActiveClick([&] { ++answers; }));
    _engine.Wait(1);
    EXPECT_THAT(Texts(dialog->GetObject()), testing::UnorderedElementsAre("Settings", "Tea?", "No", "Yes"));
    const Engine::Object& buttons = *dialog->GetObject().Find("PivotButtons");

    // Child 1 is the second button passed above, "Yes"; child 0 is "No".
    _mouse.Click(buttons.Child(1));
    _engine.Wait(1);
    EXPECT_EQ(answers, 1);
    ASSERT_TRUE(dialog);

    _mouse.Click(buttons.Child(0));
    _engine.Wait(1);
    EXPECT_FALSE(dialog);

    Views().ShowLockedButton();
    const auto* message = FindOfType<DialogStandardWithButtons>();
    EXPECT_TRUE(message->Mute);
    EXPECT_THAT(Texts(message->GetObject()), testing::IsSupersetOf({"Not yet", "OK"}));
}

TEST_F(LobbyTest, TheSettingsStoreEachVolumeAndOpenTheirLinks) {
    std::vector<std::string> opened;
    // The last part of the command is the link. The comma expression records it and then returns
    // true as the launcher's result.
    Engine::Desktop::SetLauncher([&](const auto& command) { return opened.push_back(command.back()), true; });
    const auto settings = Views().ShowSettings();
    _engine.Wait(1);

    // The click lands near the middle of the slider, hence the expected volume of about 0.5.
    Click<DialogSettings>("WidgetSliderMusic");
    settings->GetObject().Find("WidgetSliderSounds")->GetComponent<Engine::Slider>().SetValue(0);
    Click<DialogSettings>("WidgetButtonTermsOfUse");
    Click<DialogSettings>("WidgetButtonPrivacy");
    // The launcher refers to a local list, so it is removed before the test ends.
    Engine::Desktop::SetLauncher({});

    // The fallback of 1 differs from both expected volumes, so one that was not stored fails the
    // check.
    EXPECT_NEAR(Engine::Preferences::GetFloat("VolumeMusic", 1), 0.5f, 0.02f);
    EXPECT_EQ(Engine::Preferences::GetFloat("VolumeSounds", 1), 0);
    EXPECT_THAT(opened, ElementsAre("https://example.org/nerilo/en/terms", "https://example.org/nerilo/en/privacy"));
}

TEST_F(LobbyTest, ALinkThatIsNoWebAddressOpensNothing) {
    int launches = 0;
    Engine::Desktop::SetLauncher([&](const auto&) { return ++launches, true; });
    Views().ShowSettings();
    _engine.Wait(1);
    for (const std::string address : {"file:///etc/passwd", "mailto:chef@example.org", "--help"}) {
        // Puts the same address into both language columns, so the outcome does not depend on the
        // language in use.
        const Core::CSVRow table[] = {{{"Key", "Russian", "English"}}, {{"Link_TermsOfUse", address, address}}};
        Get<AppSystems::LocalizationManager>().ReadDictionary(table);
        Click<DialogSettings>("WidgetButtonTermsOfUse");
    }
    Engine::Desktop::SetLauncher({});

    EXPECT_EQ(launches, 0);
    // One log line for each of the three addresses shows that each click reached the check.
    EXPECT_EQ(_log.Count("no web address"), 3);
}

TEST_F(LobbyTest, ATitledSliderTellsWhenItIsOff) {
    std::vector<float> values;
    const auto widget = Views().CreateSliderWithLabel(nullptr, FindOfType<DialogCurrenciesHeader>()->GetTransform(),
                                                      "On", "Off", 0.0f, [&](float value) { values.push_back(value); });
    EXPECT_THAT(Texts(widget->GetObject()), ElementsAre("Off"));
    widget->GetObject().GetComponent<Engine::Slider>().SetValue(0.25f);
    EXPECT_THAT(Texts(widget->GetObject()), ElementsAre("On"));
    // The starting value 0 is reported as well, not just the later change.
    EXPECT_THAT(values, ElementsAre(0, 0.25f));
    // The callback refers to the local list of values, so the widget is closed before that goes
    // out of scope.
    Views().CloseWidget(widget);
}

TEST_F(LobbyTest, TheHeaderFindsOnlyItsOwnCurrencies) {
    const auto& header = *FindOfType<DialogCurrenciesHeader>();
    const Engine::Object& icon = *header.GetObject().Find("WidgetCurrencyManagerUpgrade/ImageIcon");
    EXPECT_EQ(header.GetCurrencyWidgetPosition("ManagerUpgrade"), icon.GetTransform().Position());
    // A currency without a widget in the header throws instead of yielding some default position.
    EXPECT_THROW(header.GetCurrencyWidgetPosition("Pearls"), Engine::ArgumentException);
}

TEST_F(LobbyTest, EveryDailyChestHasAWidgetWhoseDayReturnsOnceItIsCollected) {
    auto& chests = Get<AppSystems::MainGamePartContext>().MainData().DailyTasksData.DailyRewards;
    // Changed before the dialog opens, so the first widget is built for a chest that is unlocked
    // but not yet collected. Such a chest shows no text.
    chests.at(0).RewardUnlocked = true;
    const auto widgets = Views().ShowDailyTasks()->GetObject().FindComponentsInChildren<WidgetDailyChest>();
    ASSERT_EQ(widgets.size(), chests.size());
    EXPECT_THAT(Texts(widgets[0]->GetObject()), testing::IsEmpty());

    chests.at(0).RewardCollected = true;
    // The widget is told to read the data again after the change; index 0 then shows as "Day 1".
    widgets[0]->RefreshView();
    EXPECT_THAT(Texts(widgets[0]->GetObject()), ElementsAre("Day 1"));
}

TEST_F(LobbyTest, OnlyAPressThatBeganAfterADialogHadAppearedClosesItBesideIt) {
    // Ten units in from two edges of the window, outside the dialog.
    const Engine::Vector2 beside(10, static_cast<float>(Engine::Window::Size().y) - 10);
    const auto dialog = Views().ShowDailyTasks();
    // No frame has run since the dialog was requested, so this press begins before it has
    // appeared. The release comes a second later, and the dialog must survive it.
    _mouse.Press(beside);
    _engine.Wait(1);
    _mouse.Release();
    _engine.Wait(1);
    ASSERT_TRUE(dialog);

    _mouse.Click(beside);
    _engine.Wait(1);
    EXPECT_FALSE(dialog);
}

TEST_F(LobbyTest, TheClaimButtonOfADoneTaskWobblesAfterAPause) {
    const auto dialog = Views().ShowDailyTasks();
    const Engine::Transform& claim =
        dialog->GetObject().Find("WidgetDailyTask/WidgetButtonClaimReward")->GetTransform();
    // Runs the engine in steps of a sixtieth and returns the largest angle from rest seen after a
    // step, so a brief swing between two checks of the test is not missed.
    const auto widestWobble = [&](double seconds) {
        float widest = 0;
        for (double left = seconds; left > 0; left -= 1.0 / 60) {
            _engine.Wait(1.0 / 60);
            widest = std::max(widest, Engine::Angle(claim.LocalRotation(), Engine::NoRotation));
        }
        return widest;
    };
    // The two measurements follow each other: the button rests for the first 4.8 seconds and must
    // swing by more than 3 within the next 0.6.
    EXPECT_LT(widestWobble(4.8), 0.1f);
    EXPECT_GT(widestWobble(0.6), 3);
}

} // namespace
} // namespace Ui
