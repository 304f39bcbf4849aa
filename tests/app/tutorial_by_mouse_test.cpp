/*
 * Plays the tutorial through as a new player would, with real pointer clicks in a windowed game,
 * then launches the game again on the same data folder to see that the tutorial stays finished.
 * The test keeps asking FindPrompt what to press and has WindowedGame::Click press it through the
 * virtual display. The click comes back as a window event, which reaches Input while RunUntil
 * pumps and steps frames. Get and the helpers built on it read the current game scope, so they
 * need a live WindowedGame.
 */
#include "app/game_process.h"
#include "core/errors/error_handler.h"
#include "core/injection/dependency_scope.h"
#include "definitions/constants_defs.h"
#include "definitions/definitions_holder.h"
#include "engine/input/input.h"
#include "engine/input/window_input.h"
#include "engine/scene/scenes.h"
#include "engine/system/window.h"
#include "engine/ui/label.h"
#include "logic/restaurant/restaurant_logic_manager.h"
#include "profile/game_data.h"
#include "services/context/game_context.h"
#include "support/test_engine.h"
#include "support/test_pointer.h"
#include "support/virtual_display.h"
#include "tutorial/dialogs/dialog_hard_tutorial_speech.h"
#include "tutorial/dialogs/tutorial_pointers.h"
#include "tutorial/hard_tutorial_controller.h"
#include "ui/screens/lobby/screen_lobby.h"

#include <gmock/gmock.h>

namespace Game::HardTutorials {
namespace {

using namespace Engine;
using Definitions::HardTutorialLines::Main;

constexpr glm::ivec2 ScreenSize{540, 960};
/// Twice the length of the frames of a game in play, so that the test runs faster than play.
constexpr double FrameSeconds = 1.0 / 30;
/// How long a player looks before pressing what the tutorial shows.
constexpr double ReactionSeconds = 0.4;

template <typename Service>
Service& Get() {
    return Core::DependencyScope::Game().Resolve<Service>();
}

/// One launch of the whole game in a real window, on a data folder that outlives it.
class WindowedGame {
public:
    explicit WindowedGame(const std::filesystem::path& dataFolder)
        : _engine({.DataFolder = dataFolder, .Display = {.Open = true, .Size = ScreenSize}}) {
        // Subscribed before the game is created, so that input is already connected when the game
        // starts up. The token of _running ties the subscription to this object.
        Window::OnEvent().Subscribe(_running.GetToken(), Input::PostWindowEvent);
        _game.emplace(_engine.Runtime());
    }
    WindowedGame(const WindowedGame&) = delete;
    WindowedGame& operator=(const WindowedGame&) = delete;
    ~WindowedGame() {
        // Runs before the members are destroyed, so the game scope can still be asked. A missing
        // handler passes; an exception that the game handled by itself still fails the test.
        const auto* errors = Core::DependencyScope::Game().TryResolve<Core::ErrorHandler>();
        EXPECT_FALSE(errors != nullptr && errors->ExceptionsProcessed());
    }

    double Seconds() const { return _seconds; }

    /// False when the time runs out first.
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        // The condition is asked before each frame, so one that already holds costs none. Time
        // runs out once _seconds has passed end, not when it meets it: from 0, a call with
        // FrameSeconds steps at 0 and at 1/30 and stops at 2/30, which makes two frames.
        for (const double end = _seconds + seconds; !done(); _seconds += FrameSeconds) {
            if (_seconds > end) {
                return false;
            }
            // Pumped first, so that the step below already works with the input that has come in.
            Window::PumpEvents();
            _engine.Step(1, FrameSeconds);
        }
        return true;
    }
    void Run(double seconds) {
        RunUntil([] { return false; }, seconds);
    }

    /// With the real pointer, in the middle of the object as it shows now. True once the game has had the release.
    bool Click(const Object& object) {
        // Objects are measured in pixels from the bottom, while the pointer is placed in points
        // from the top. At one pixel per point and a height of 960, a middle at y 100 becomes 860.
        const Vector2 middle = Testing::MiddleOf(object) / Window::PixelsPerPoint();
        const auto height = static_cast<float>(Window::Size().y) / Window::PixelsPerPoint();
        // A pointer command that fails ends the call at once, with no frames run. Otherwise the
        // release has 2 seconds of game time to arrive.
        return Testing::VirtualDisplay::Operate(
                   fmt::format("mousemove {:.0f} {:.0f} click 1", middle.x, height - middle.y)) &&
               RunUntil([] { return Input::WentUp(MouseButton::Left); }, 2);
    }

private:
    // Members are destroyed from the last to the first: the game goes before the subscription and
    // before the engine whose runtime it was given.
    Testing::TestEngine _engine;
    Lifetime _running;
    std::optional<AppSystems::GameProcess> _game;
    double _seconds = 0;
};

bool IsInLobby() {
    return Scenes::FindOfType<Ui::ScreenLobby>() != nullptr;
}

const Ui::DialogHardTutorialSpeech* Speech() {
    return Scenes::FindOfType<Ui::DialogHardTutorialSpeech>();
}

const Label& SpeechLabel(const Ui::DialogHardTutorialSpeech& speech) {
    return speech.GetObject().Find("LabelSpeech")->GetComponent<Label>();
}

/// What the tutorial asks to be pressed now: where the hand taps, or the button of a speech that is all shown.
const Object* FindPrompt() {
    // The hand goes first, even while a speech is on screen.
    if (const auto* hand = Scenes::FindOfType<Ui::WidgetHardTutorialPointer>()) {
        return hand->GetObject().Find("Ripple");
    }
    const Ui::DialogHardTutorialSpeech* speech = Speech();
    // A speech still being written out gives no prompt, so the test waits for the full text
    // instead of tapping to hurry it.
    if (speech == nullptr || SpeechLabel(*speech).MaxVisibleCharacters() != Label::AllCharacters) {
        return nullptr;
    }
    const Object* next = speech->GetObject().Find("WidgetButtonNext");
    return next->IsActiveInHierarchy() ? next : nullptr;
}

bool IsTutorialOver() {
    return Get<HardTutorialController>().IsTutorialLinesCompleted(Main) && Speech() == nullptr;
}

double SoftCurrency() {
    return Get<AppSystems::GameContext>().Data->Common.Currencies.Currencies.at("Soft").Value;
}

/// The last save point of each of the lines.
std::vector<std::string> SavePoints() {
    const auto& context = Get<AppSystems::GameContext>();
    std::vector<std::string> points;
    for (const std::string& line : context.Defs->MainGame.HardTutorials.LinesGroup.at(Main).Lines) {
        // A line without a save point makes at throw, so it cannot drop out of the list unnoticed.
        points.push_back(context.Data->Main.HardTutorial.LineSavePoints.at(line));
    }
    return points;
}

TEST(TutorialByMouseTest, ANewPlayerWhoOnlyClicksWhereTheTutorialShowsEndsWithAWorkingRestaurantAndSeesItNoMore) {
    // Bounds for a tutorial that gets stuck. The seconds are game time counted from the launch, so
    // the wait for the lobby uses some of them.
    constexpr int MostClicks = 40;
    constexpr double MostSeconds = 360;
    const Testing::VirtualDisplay display(ScreenSize.x, ScreenSize.y);
    const Testing::TemporaryFolder folder;
    {
        // Destroyed at the end of the block, before the second game opens the same folder.
        WindowedGame game(folder.Path());
        ASSERT_TRUE(game.RunUntil([] { return IsInLobby() && Speech() != nullptr; }, 60));
        int bills = 0;
        Get<FeaturesLogic::RestaurantLogicManager>().Orders().OnOrderBillPaid.Subscribe(
            [&bills](int, double, bool) { ++bills; });
        // The tutorial may spend money, so the end is compared with the lowest amount seen and not
        // with the start: 100 that falls to 20 and ends at 60 passes.
        double leastMoney = SoftCurrency();

        int clicks = 0;
        while (!IsTutorialOver()) {
            ASSERT_TRUE(clicks < MostClicks && game.Seconds() < MostSeconds)
                << "stuck after " << clicks << " clicks at \""
                << (Speech() != nullptr ? SpeechLabel(*Speech()).Text() : "") << '"';
            leastMoney = std::min(leastMoney, SoftCurrency());
            if (FindPrompt() == nullptr) {
                game.Run(FrameSeconds);
                continue;
            }
            // The prompt may go or change while the player looks, so the object found before is
            // dropped and FindPrompt is asked again. When nothing is shown any more, the loop goes
            // round without a click.
            game.Run(ReactionSeconds);
            if (const Object* prompt = FindPrompt()) {
                ASSERT_TRUE(game.Click(*prompt)) << prompt->Path();
                ++clicks;
            }
        }
        EXPECT_GT(bills, 0);
        EXPECT_GT(SoftCurrency(), leastMoney);
    }

    WindowedGame game(folder.Path());
    ASSERT_TRUE(game.RunUntil(IsInLobby, 60));
    // Leaves time for a tutorial to start by itself, if the saved points let it.
    game.Run(10);
    EXPECT_THAT(SavePoints(), testing::Each(testing::StrEq(Definitions::HardTutorialLines::FinishPointId)));
    EXPECT_FALSE(Get<HardTutorialController>().InProgress());
    EXPECT_EQ(Speech(), nullptr);
    EXPECT_EQ(Scenes::FindOfType<Ui::WidgetHardTutorialPointer>(), nullptr);
}

} // namespace
} // namespace Game::HardTutorials
