/*
 * Creates single widgets from the kit inside a test host, then clicks them or lets time pass and
 * checks what the user would see. `WidgetsTest` is an alias of the shared kit fixture, which
 * supplies the host, the clock, the mouse and the helpers `Create` and `Texts`. Most checks
 * compare the visible texts in order, or the state of the engine component behind the widget.
 * Callbacks write into local variables of the test, which shows how often they ran as well as
 * whether they did.
 */
#include "core/tools/screen_sleep_timeout_manager.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/events/pointer_event.h"
#include "ui/framework/view_support.h"
#include "ui/kit/buttons/widget_button.h"
#include "ui/kit/input/ui_raycast_helper.h"
#include "ui/kit/tabs/tabs_with_scroll_controller.h"
#include "ui/kit/tabs/widget_tab_button.h"
#include "ui/kit/text/speech_typer.h"
#include "ui/kit/widgets/widget_dropdown.h"
#include "ui/kit/widgets/widget_empty.h"
#include "ui/kit/widgets/widget_progress_bar.h"
#include "ui/kit/widgets/widget_timer.h"
#include "ui/kit/widgets/widget_window.h"
#include "ui/kit_fixture.h"
#include "ui/screens/system/screen_loader.h"

namespace Ui {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using WidgetsTest = Testing::KitTest;

TEST_F(WidgetsTest, ACountdownShowsZeroAndThenFinishesOnce) {
    std::string calls;
    const auto countdown = [&](const char* name) {
        // The end time is taken from the clock at the moment of the call, so each use of this
        // lambda gives a fresh 1.5 seconds. Every callback adds its name to `calls`, so a second
        // run would show as a repeated name.
        return WidgetTimerConfig::Create(
            Clock.ScenicScaledDateTime() + 1500ms, TimeFormatMode::Text_Auto, [&calls, name] { calls += name; }, true);
    };
    const auto timer = Create<WidgetTimer>("WidgetTimer", countdown("replaced"));
    // Replaces the first countdown before it ends, so "replaced" must never be added.
    timer->SetTimer(countdown("done"));
    // Seconds are rounded up: 1.5 left reads "2s", and the 0.1 left after the next wait still
    // reads "1s".
    EXPECT_THAT(Texts(*timer), ElementsAre("2s"));
    Host.Wait(1.4);
    EXPECT_THAT(Texts(*timer), ElementsAre("1s"));
    EXPECT_EQ(calls, "");
    Host.Wait(1);
    EXPECT_THAT(Texts(*timer), ElementsAre("0s"));

    WidgetTimerConfig upwards = countdown("never");
    upwards.Increasing = true;
    timer->SetTimer(upwards);
    Host.Wait(4.2);
    // An increasing timer shows the time since its moment passed. That moment was 1.5 seconds
    // ahead, so after 4.2 seconds about 2.7 have gone by, rounded up to "3s". Passing it does not
    // run the callback.
    EXPECT_THAT(Texts(*timer), ElementsAre("3s"));
    EXPECT_EQ(calls, "done");
}

TEST_F(WidgetsTest, AWindowFitsItsTargetAndGivesItBack) {
    // The flag says whether the target keeps its size of 900. With `Outside` the window adapts to
    // the target; in the other two modes the target is resized.
    const std::pair<WindowWrapMode, bool> cases[] = {
        {WindowWrapMode::Fullscreen, false}, {WindowWrapMode::Outside, true}, {WindowWrapMode::Inside, false}};
    for (const auto [mode, keepsSize] : cases) {
        auto& target = Engine::RectTransform::Of(Host.Instantiate(R"({"RectTransform": {"size": 900}})", &Host.Canvas));
        int closes = 0;
        WindowConfig config = WindowConfig().SetText("Title").SetCloseClick([&] { ++closes; });
        config.WrapMode = mode;
        const auto window = Create<WidgetWindow>("WidgetWindowModal", &target, config);

        // Whichever side gives way, the target ends up exactly as large as the rectangle that
        // holds it.
        EXPECT_EQ(target.Size(), target.ParentRect()->Size());
        EXPECT_EQ(target.Size() == Engine::Vector2(900), keepsSize);
        EXPECT_THAT(Texts(*window), ElementsAre("Title"));
        Mouse.Click(*window->GetObject().Find("WidgetButton"));
        EXPECT_EQ(closes, 1);
        Host.Views().CloseWidget(window);
        // The window takes the target in as a child while it is open. It must hand it back on
        // closing, or the target would go away with the window.
        EXPECT_EQ(target.GetObject().Parent(), &Host.Canvas);
    }
}

TEST_F(WidgetsTest, ADropdownGivesTheValueBehindTheChosenText) {
    std::vector<std::string> chosen;
    // The two lists run in parallel: the value at an index belongs to the text at the same index,
    // and the callback receives the value.
    const auto dropdown = Create<WidgetDropdown>("WidgetDropdown", std::vector<std::string>{"en", "ru"},
                                                 std::vector<std::string>{"English", "Русский"},
                                                 [&](const std::string& value) { chosen.push_back(value); });
    Mouse.Click(dropdown->GetObject());
    Host.Step();
    // The list opens on the first click, and the step gives it a frame to appear. The last label
    // is then that of the last option, which stands for "ru".
    Mouse.Click(dropdown->GetObject().FindComponentsInChildren<Engine::Label>().back()->GetObject());
    EXPECT_THAT(chosen, ElementsAre("ru"));
}

TEST_F(WidgetsTest, AProgressBarIsClampedAndChangesColourWhenFull) {
    const auto bar = Create<WidgetProgressBar>("WidgetProgressBar");
    const auto& fill = bar->GetObject().Find("ImageFill")->GetComponent<Engine::Image>();
    bar->SetData(1, 4);
    EXPECT_THAT(Texts(*bar), ElementsAre("1/4"));
    EXPECT_EQ(fill.FillAmount(), 0.25f);
    const Engine::Color normal = fill.GetColor();
    // Exactly full, overfull and a maximum of zero. 5 of 3 is cut down to 1, and 0 of 0 counts as
    // full instead of dividing by zero.
    for (const auto [current, max] : {std::pair{3, 3}, {5, 3}, {0, 0}}) {
        bar->SetData(current, max);
        EXPECT_EQ(fill.FillAmount(), 1);
        EXPECT_NE(fill.GetColor(), normal);
    }
}

TEST_F(WidgetsTest, AnotherTabComesUpAtItsTopUnlessItIsLocked) {
    // Tab B scrolls a list whose content is 4000 high, so there is something to scroll. Tab A has
    // no scroll view.
    Engine::Object& sheet = Host.Instantiate(R"({
        "use": "SheetFrame",
        "TabsWithScrollController": {"tabContainers": [
            {"PivotMainContainer": "A", "WidgetTabButton": "TabA"},
            {"PivotMainContainer": "B", "WidgetTabButton": "TabB", "UseScroll": true, "ScrollRect": "B"}]},
        "set": {
            "Tabs": {"children": [{"use": "WidgetTabButton", "name": "TabA"}, {"use": "WidgetTabButton", "name": "TabB"}]},
            "Body": {"children": [{"name": "A"}, {"use": "ScrollList", "name": "B",
                "set": {"Content": {"children": [{"use": "Card", "RectTransform": {"size": [0, 4000]}}]}}}]}}
    })",
                                             &Host.Canvas);
    auto& tabs = sheet.GetComponent<TabsWithScrollController>();
    Core::ProcessAggregator processes(Host.Scheduler.Coroutines);
    tabs.Init(Host.Views(), *Create<WidgetEmpty>("WidgetEmpty"), processes);
    // The first activation comes before the subscription, so it does not count as a change.
    tabs.SetTabActive(1, true);
    int changes = 0;
    tabs.OnTabChanged.Subscribe([&] { ++changes; });
    const Engine::ScrollView& list = *tabs.GetTabContainer(1).ScrollRect;
    tabs.ScrollToVerticalNormalizedPosition(1, 0.5f, {});
    Host.Wait(1);

    Mouse.Click(*sheet.Find("TabB"));
    // Clicking the tab that is already active keeps the list where it was. Only leaving the tab
    // and coming back puts it at position 1, which is the top.
    EXPECT_NEAR(list.VerticalNormalizedPosition(), 0.5f, 0.01f);
    Mouse.Click(*sheet.Find("TabA"));
    EXPECT_FALSE(list.GetObject().IsActiveSelf());
    Mouse.Click(*sheet.Find("TabB"));
    EXPECT_NEAR(list.VerticalNormalizedPosition(), 1, 0.01f);
    tabs.GetTabContainer(0).WidgetTabButton->SetLocked(true);
    Mouse.Click(*sheet.Find("TabA"));
    EXPECT_TRUE(tabs.GetTabState(1));
    // The two changes are to A and back to B. The click on the active tab and the one on the
    // locked tab add nothing.
    EXPECT_EQ(changes, 2);
}

TEST_F(WidgetsTest, ASpeechIsRevealedOverTimeUntilItIsFinishedOrStopped) {
    auto& label = Host.Instantiate(R"({"RectTransform": {}, "Label": {}})", &Host.Canvas).GetComponent<Engine::Label>();
    SpeechTyper typer(&label, 10);
    typer.SetNextSpeech("System_UnknownError_Title");
    Host.Wait(0.55);
    // At 10 characters a second, 0.55 seconds make 5.5, and only whole characters are shown.
    EXPECT_EQ(label.MaxVisibleCharacters(), 5);
    EXPECT_TRUE(typer.TryStopAndFinalize());
    // The first call reveals the rest of the text; the second finds nothing left to stop and says
    // so.
    EXPECT_FALSE(typer.TryStopAndFinalize());
    EXPECT_GE(label.MaxVisibleCharacters(), label.CharacterCount());

    typer.SetNextSpeech("Common_Ok");
    Host.Wait(0.5);
    EXPECT_TRUE(typer.IsFinished());

    typer.SetNextSpeech("Common_Ok");
    // Stopping this way does not reveal the text, unlike `TryStopAndFinalize`: the label stays at
    // zero characters however long the test waits.
    typer.Uninit();
    Host.Wait(0.5);
    EXPECT_EQ(label.MaxVisibleCharacters(), 0);
}

TEST_F(WidgetsTest, ARayFindsAButtonsInputPartButNoChildlessChild) {
    Engine::PointerEvent pointer;
    pointer.Position = Testing::MiddleOf(Host.Canvas);
    Engine::Object& button = Create<WidgetButton>("WidgetButton", ButtonConfig::CreateGreen())->GetObject();
    Engine::Object& cover = Host.Instantiate(R"({"RectTransform": {}, "children": [{"HitArea": {}}]})", &Host.Canvas);

    Engine::Handle<Engine::Object> target;
    EXPECT_TRUE(UiRaycastHelper::TryRaycastOnTarget(pointer, button, target));
    // The hit is reported as the child that takes the input, not as the button object that was
    // passed in.
    EXPECT_EQ(target, button.Find("WidgetButtonStandard"));
    // The child under the pointer has a hit area but no children of its own, so it does not count.
    // The failed call must also clear the handle, which still holds the result of the call before.
    EXPECT_FALSE(UiRaycastHelper::TryRaycastOnTarget(pointer, cover, target));
    EXPECT_FALSE(target);
}

TEST_F(WidgetsTest, TheLoaderNeverRunsAheadAndFinishesOnlyOnSuccess) {
    Core::ScreenSleepTimeoutManager sleep;
    // Bound before the loader is shown, so that the loader works with this instance and its state
    // can be checked after closing.
    Host.Bind(sleep);
    int finishes = 0;
    const auto loader = Host.Views().ShowScreenLoader([&] { ++finishes; });
    loader->SetVersion("1.2", "34");
    loader->SetHints({"Common_Yes", "Common_No"});
    loader->NotifyRealProgress(1.0f / 3);
    loader->NotifyFinishedAllTasks(true);
    // Which of the two hints comes first is not fixed, so the test reads it and later expects the
    // other one.
    const std::string firstHint = Texts(*loader).at(1);
    Host.Wait(16);
    // Even after 16 seconds the bar stops at the reported third, and the finish call made with
    // `true` has not run the callback.
    EXPECT_THAT(Texts(*loader), ElementsAre("33%", firstHint == "Yes" ? "No" : "Yes", "v1.2 b34"));
    EXPECT_EQ(finishes, 0);

    loader->NotifyRealProgress(1);
    // With full progress reported and `false` passed, the loader finishes within five frames,
    // once.
    loader->NotifyFinishedAllTasks(false);
    Host.Step(5);
    EXPECT_EQ(Texts(*loader).at(0), "100%");
    EXPECT_EQ(finishes, 1);
    Host.Views().CloseScreen(loader);
    EXPECT_FALSE(sleep.IsLoading());
}

TEST_F(WidgetsTest, AnImageTakesAPreloadedSpriteByName) {
    const Engine::Object& icon = Host.Instantiate(
        R"({"RectTransform": {}, "Image": {}, "SpriteToImageResolver": {"spriteId": "Button_Close"}})", &Host.Canvas);
    // No frame is stepped in between, so the sprite has to be in place as soon as the object
    // exists.
    EXPECT_EQ(icon.GetComponent<Engine::Image>().GetSprite(), Engine::Assets::Load<Engine::Sprite>("Button_Close"));
}

} // namespace
} // namespace Ui
