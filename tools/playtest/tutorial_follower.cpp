/*
 * Plays through the tutorial by looking, again and again, for something that asks for a tap and
 * tapping it after a short wait. What to tap is read from the visible objects alone; the tutorial
 * controller is asked only whether the main lines are completed.
 */
#include "playtest/tutorial_follower.h"

#include "core/injection/dependency_scope.h"
#include "definitions/constants_defs.h"
#include "engine/base/time.h"
#include "engine/system/window.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "playtest/driver.h"
#include "playtest/script.h"
#include "playtest/targets.h"
#include "tutorial/hard_tutorial_controller.h"

namespace Playtest {

using namespace Engine;

namespace {

constexpr double LongestTutorialSeconds = 180;
constexpr double ReactionSeconds = 0.4;

// Completed lines alone are not enough: the lobby has to be visible too, with no loader or speech
// left over it.
bool IsOver() {
    const auto* tutorial = Core::DependencyScope::Game().TryResolve<Game::HardTutorials::HardTutorialController>();
    return tutorial != nullptr && tutorial->IsTutorialLinesCompleted(Definitions::HardTutorialLines::Main) &&
           FindTarget("ScreenLobby") != nullptr && FindTarget("ScreenLoader") == nullptr &&
           FindTarget("DialogHardTutorialSpeech") == nullptr;
}

/// What asks for a tap now. Null if nothing does.
Object* FindPrompt() {
    if (Object* hand = FindTarget("WidgetHardTutorialPointer/Ripple")) {
        return hand;
    }
    const Object* speech = FindTarget("DialogHardTutorialSpeech/LabelSpeech");
    // The button of a speech counts only once the label's limit on visible characters is lifted,
    // that is, when the whole text is shown.
    const bool isRead =
        speech != nullptr && speech->GetComponent<Label>().MaxVisibleCharacters() == Label::AllCharacters;
    return isRead ? FindTarget("DialogHardTutorialSpeech/WidgetButtonNext") : nullptr;
}

void Tap(Driver& game, Object& prompt) {
    const Vector2 point = RectTransform::Of(prompt).ScreenRect().Center();
    if (!Rect{{0, 0}, Window::Size()}.Contains(point)) {
        throw StepFailure("{} is off screen", prompt.Path());
    }
    game.Tap(point);
}

} // namespace

void FollowTutorial(Driver& game, int mostTaps) {
    // Measured on the unscaled clock, for the whole run and not for each prompt.
    const double end = Time::UnscaledElapsed() + LongestTutorialSeconds;
    for (int taps = 0; taps < mostTaps && !IsOver();) {
        if (Time::UnscaledElapsed() > end) {
            const Object* speech = FindTarget("DialogHardTutorialSpeech/LabelSpeech");
            throw StepFailure("the tutorial is stuck at \"{}\"",
                              speech != nullptr ? speech->GetComponent<Label>().Text() : "");
        }
        // A prompt has to be there both before and after the wait. It is looked up anew because
        // the game runs on in between, and the earlier object may be gone.
        const bool wasPrompted = FindPrompt() != nullptr;
        game.Wait(ReactionSeconds);
        if (Object* prompt = wasPrompted ? FindPrompt() : nullptr) {
            Tap(game, *prompt);
            // Only real taps count towards the limit; rounds spent waiting do not, which is why
            // the loop header has no increment.
            ++taps;
        }
    }
}

} // namespace Playtest
