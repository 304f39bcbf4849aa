/*
 * Checks the screens around the game itself: the loader, the error dialog, the developer's panel
 * and the sign-in screen. Trouble is brought in from outside, by a broken profile in the
 * preferences, an exception thrown inside the log's guard or a refused sign-in, and the tests then
 * click through what appears. Two of them restart the game from the error dialog, so views are
 * looked up again by type instead of being kept.
 */
#include "app/running_game_test.h"
#include "core/coroutines/coroutine_manager.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/system/preferences.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/label.h"
#include "platform/social/local_social_services.h"
#include "services/context/launch_settings.h"
#include "ui/dialogs/restaurant/dialog_restaurant.h"
#include "ui/framework/view_builder_manager.h"
#include "ui/screens/lobby/screen_lobby.h"
#include "ui/screens/system/dialog_system_error.h"
#include "ui/screens/system/dialog_throbber.h"
#include "ui/screens/system/screen_dev_login_panel.h"
#include "ui/screens/system/screen_loader.h"
#include "ui/screens/system/screen_login_panel.h"

#include <fstream>
#include <gtest/gtest.h>

namespace AppSystems {
namespace {

using Engine::Preferences;
using Engine::Scenes::FindOfType;

using SystemScreensTest = Testing::RunningGameTest;

TEST_F(SystemScreensTest, TheErrorOfAnUnreadableProfileSurvivesTheBackKeyAndRestarts) {
    // A lone brace is not valid JSON, so the profile cannot be read. It has to be stored before
    // the launch to be met during start-up.
    Preferences::SetString("Profile", "{");
    Launch();
    AwaitShown<Ui::DialogSystemError>();
    Engine::Input::PostKey(Engine::Key::Back, true);
    // A frame passes between press and release, so that the key is down for a whole frame.
    _engine.Step();
    Engine::Input::PostKey(Engine::Key::Back, false);
    _engine.Wait(1);
    EXPECT_NE(FindOfType<Ui::ScreenLoader>(), nullptr);
    // The stored text must be untouched: a profile that could not be read must not be overwritten
    // by a new one.
    EXPECT_EQ(Preferences::GetString("Profile"), "{");

    // Removed before the click, or the restarted game would meet the same broken profile again.
    Preferences::DeleteKey("Profile");
    Click<Ui::DialogSystemError>("WidgetButton");
    // The first launch logs this once and the restart a second time. The old loader is still there
    // at the click, so without this wait AwaitGame could take it for the loader of the new run.
    Await([this] { return _log.Count("App Created") == 2; });
    AwaitGame();
    EXPECT_EQ(FindOfType<Ui::DialogSystemError>(), nullptr);
    EXPECT_EQ(Engine::Scenes::ActiveScene(), "Level1");
}

TEST_F(SystemScreensTest, RestartsFromAClickDoNotGrow) {
    Launch();
    // Equal entries fall together in a set. The 19 recorded runs leave one entry if all three
    // counts stay the same, and a count that grows adds another.
    std::set<std::array<int, 3>> counts;
    for (int restart = 0; restart < 20; ++restart) {
        AwaitGame();
        // The guard keeps the exception from leaving the test, and the error dialog comes up in
        // answer to it.
        Engine::Log::Guard([] { throw Engine::Exception("Burnt rice"); });
        AwaitShown<Ui::DialogSystemError>();
        // The first run makes the profile, and so differs.
        if (restart > 0) {
            counts.insert({static_cast<int>(Engine::Scenes::FindAllOfType<Engine::Transform>(true).size()),
                           Get<Core::CoroutineManager>().RunningCount(), Engine::Subscription::LiveCount()});
        }
        Click<Ui::DialogSystemError>("WidgetButton");
    }
    EXPECT_EQ(counts.size(), 1) << testing::PrintToString(counts);
    EXPECT_EQ(_engine.TakeExceptions().size(), 20);
}

TEST_F(SystemScreensTest, TheErrorShowsItsMessageWholeAndScrollsWhatDoesNotFit) {
    Launch();
    AwaitGame();
    // Looks the dialog up on each call, because the test shows two of them in turn and references
    // into the first are of no use for the second.
    const auto shown = [] {
        const auto& dialog = FindOfType<Ui::DialogSystemError>()->GetObject();
        return std::pair<Engine::ScrollView&, Engine::Label&>(
            dialog.Find("ScrollMessage")->GetComponent<Engine::ScrollView>(),
            dialog.Find("LabelMessage")->GetComponent<Engine::Label>());
    };
    const auto bottomOf = [](const Engine::Object& view) {
        // Screen y grows upwards, so the lower edge is the minimum, and a smaller value lies
        // further down.
        return view.GetComponent<Engine::RectTransform>().ScreenRect().Min.y;
    };

    // A few lines fit as they are.
    const std::string wrapping = "The rice cooker has burnt the rice once more, and the smoke has reached the guests.";
    auto& views = Get<Ui::ViewBuilderManager>();
    const auto popup = views.ShowSystemError("Title", wrapping, "OK", [] {});
    _engine.Wait(1);
    {
        const auto [scroll, label] = shown();
        EXPECT_EQ(label.Text(), wrapping);
        EXPECT_GT(label.Block().Lines.size(), 1);
        // For a text that fits, the label and the scroll area end at the same height, within one
        // unit.
        EXPECT_NEAR(bottomOf(label.GetObject()), bottomOf(scroll.GetObject()), 1);
    }
    views.CloseDialog(popup);
    _engine.Wait(1);

    // An error that only the engine saw comes with its type and its trace, and scrolls down to their end.
    std::string message = "The rice cooker has burnt the rice";
    // Forty steps, each with a run of 90 letters, make a text too tall for the dialog.
    for (int line = 1; line <= 40; ++line) {
        message +=
            fmt::format("\nStep {} of a recipe whose name is longer than a line: {}", line, std::string(90, 'r'));
    }
    Engine::Log::Guard([&] { throw Engine::Exception(message); });
    AwaitShown<Ui::DialogSystemError>();
    _engine.Wait(1);
    EXPECT_EQ(_engine.TakeExceptions().size(), 1);
    const auto [scroll, label] = shown();
    // A position of 0 means that the text begins with the type, the message and a line break. The
    // 100 further characters asked for next leave room for the trace.
    EXPECT_EQ(label.Text().find("Engine.Exception: " + message + "\n"), 0);
    EXPECT_GT(label.Text().size(), message.size() + 100);
    EXPECT_GE(label.Block().Size, 42);
    // The label reaches more than 100 units below the scroll area and so needs scrolling, while
    // the area itself has to end above the button.
    EXPECT_LT(bottomOf(label.GetObject()), bottomOf(scroll.GetObject()) - 100);
    EXPECT_GT(bottomOf(scroll.GetObject()),
              bottomOf(*FindOfType<Ui::DialogSystemError>()->GetObject().Find("WidgetButton")));
    // A position of 1 is the top and 0 the bottom, so the dialog opens at the start of the
    // message.
    EXPECT_GT(scroll.VerticalNormalizedPosition(), 0.99f);

    const Engine::Rect viewport = scroll.GetRectTransform().ScreenRect();
    _mouse.Press(viewport.Center());
    // The drag pulls the content up by four times the height of the viewport, and the wait
    // afterwards lets the scrolling come to rest before the position is read.
    _mouse.MoveBy({0, 4 * viewport.Size.y}, 20);
    _mouse.Release();
    _engine.Wait(2);
    EXPECT_LT(scroll.VerticalNormalizedPosition(), 0.01f);
}

TEST_F(SystemScreensTest, TheDevelopersScreenWipesTheProfileAndHandsOnItsChoice) {
    const Testing::TemporaryFolder folder;
    const auto settings = folder.Path() / "settings.json";
    std::ofstream(settings) << R"({"ApplicationSettings": {"ShowLoginPanel": true}})";
    Preferences::SetString("Profile", "{");
    // Launch takes no settings file, so the game is created directly with this one.
    _game.emplace(_engine.Runtime(), settings);
    AwaitShown<Ui::ScreenDevLoginPanel>();

    Click<Ui::ScreenDevLoginPanel>("ToggleSkipTutorial");
    Click<Ui::ScreenDevLoginPanel>("ButtonClearPlayerState");
    // The profile stored above is unreadable, so the game can start below only because the button
    // has removed it. The launch settings are under a key of their own and must outlive the wipe.
    EXPECT_FALSE(Preferences::HasKey("Profile"));
    EXPECT_TRUE(Preferences::HasKey("loginpanel_launchsettings"));
    Click<Ui::ScreenDevLoginPanel>("ButtonStartGame");
    AwaitGame();
    EXPECT_EQ(FindOfType<Ui::ScreenDevLoginPanel>(), nullptr);
    EXPECT_TRUE(Get<LaunchSettings>().SkipTutorial);

    _engine.Wait(2);
    Click<Ui::ScreenLobby>("WidgetButtonRestaurant");
    AwaitShown<Ui::DialogRestaurant>();
}

TEST_F(SystemScreensTest, TheSocialScreenShowsAnErrorOnlyWhenTheSignInFails) {
    Launch();
    AwaitGame();
    int starts = 0;
    const auto screen = Get<Ui::ViewBuilderManager>().ShowScreenLoginPanel([&] { ++starts; });
    _engine.Step();
    // The refusal comes first, so the second pass also shows that signing in can be tried again on
    // the same screen after an error.
    for (const bool accept : {false, true}) {
        using Reply = Platform::LocalAccount::Reply;
        // The cast to a reference throws if the service is of another type, so a wrong set-up
        // stops the test here.
        auto& facebook = dynamic_cast<Platform::LocalFacebook&>(_game->Social().Facebook);
        facebook.Account.NextReply = accept ? Reply::Accept : Reply::Refuse;
        Click<Ui::ScreenLoginPanel>("WidgetSocialNetwork");
        EXPECT_NE(FindOfType<Ui::DialogThrobber>(), nullptr);
        _engine.Wait(2);
        EXPECT_EQ(FindOfType<Ui::DialogThrobber>(), nullptr);
        EXPECT_EQ(screen->GetObject().Find("GoConnected")->IsActiveSelf(), accept);
        // Only a refusal brings up an error to be clicked away. The check below then holds for
        // both passes: after the refusal the dialog has gone, after the acceptance none has come.
        if (!accept) {
            Click<Ui::DialogSystemError>("WidgetButton");
            _engine.Wait(1);
        }
        EXPECT_EQ(FindOfType<Ui::DialogSystemError>(), nullptr);
    }
    Click<Ui::ScreenLoginPanel>("ButtonStart");
    EXPECT_EQ(starts, 1);
    // The handle is empty once the start button has closed the screen.
    EXPECT_FALSE(screen);
}

} // namespace
} // namespace AppSystems
