/*
 * Carries out the steps of a script through one table, which gives for each verb the function to
 * call and how many arguments it takes. CheckStep looks only at the verb and the count; RunStep
 * finds the verb again and calls its function, which reads the arguments and throws when they or
 * the game are not as expected. The value for expect-profile comes from the tail and not from the
 * arguments, because a JSON string needs its quotes.
 */
#include "playtest/steps.h"

#include "debug/cheat_line.h"
#include "engine/base/time.h"
#include "engine/render/graphics.h"
#include "engine/system/window.h"
#include "playtest/autoplay/autoplay.h"
#include "playtest/driver.h"
#include "playtest/monkey.h"
#include "playtest/stored_profile.h"
#include "playtest/targets.h"
#include "playtest/tutorial_follower.h"

namespace Playtest {
namespace {

// As good as no limit, for steps whose last words are taken together as one text or value.
constexpr std::size_t Many = 99;
// A double holds this number exactly, so as a fallback it survives the way through Step::Number
// and back to int.
constexpr int Endless = std::numeric_limits<int>::max();
constexpr double PatienceSeconds = 30;

struct Verb {
    std::string_view Name;
    std::size_t LeastArguments;
    std::size_t MostArguments;
    void (*Run)(Driver& game, const Step& step);
};

// Looks the target up afresh at each check, since objects come and go while the game runs. An
// optional second argument replaces the usual patience.
void Await(Driver& game, const Step& step, bool visible) {
    const std::string& target = step.Arguments[0];
    if (!game.WaitUntil([&] { return (FindTarget(target) != nullptr) == visible; }, step.Number(1, PatienceSeconds))) {
        throw StepFailure("{} is still {}", target, visible ? "not visible" : "visible");
    }
}

void Drag(Driver& game, const Step& step) {
    const Engine::Vector2 from = RequirePoint(step.Arguments[0]);
    // The way is given in shares of the window with y pointing down, while the engine's y points
    // up, hence the minus. In a window of 540 by 960, the shares 0.5 and 0.25 lead 270 pixels to
    // the right and 240 down.
    const Engine::Vector2 way =
        Engine::Vector2(step.Number(1), -step.Number(2)) * Engine::Vector2(Engine::Window::Size());
    game.Drag(from, from + way, step.Number(3));
}

void JumpClock(Driver& /*game*/, const Step& step) {
    // Counts from the present UTC time and not from a fixed date: 1.5 sets the clock 1500 ms
    // ahead, and a negative number sets it back.
    Engine::Time::SimulateUtc(Engine::Time::UtcNowMs() + std::llround(step.Number(0) * 1000));
}

void Console(Driver& game, const Step& step) {
    using namespace RuntimeDebug::CheatLine;
    const Result result = Run(step.Text(0));
    if (result.Outcome == Outcome::Malformed) {
        throw StepFailure(result.Reason);
    }
    // A refused line is only reported and the script goes on, whereas a malformed one has already
    // failed the step, before the frame below.
    if (result.Outcome == Outcome::Refused) {
        fmt::print(stderr, "line {}: {}\n", step.Line, result.Reason);
    }
    game.Frame();
}

void ExpectText(Driver& /*game*/, const Step& step) {
    const auto texts = VisibleTexts(RequireTarget(step.Arguments[0]));
    // A single label has to hold the whole text; it is not pieced together from several. The words
    // after the target are joined by single blanks, so a wider gap must be quoted in the script.
    if (std::ranges::none_of(texts, [&](const auto& text) { return text.find(step.Text(1)) != std::string::npos; })) {
        throw StepFailure("{} shows \"{}\"", step.Arguments[0], fmt::join(texts, "\", \""));
    }
}

void ExpectLog(Driver& game, const Step& step) {
    if (!game.LogContains(step.Text(0))) {
        throw StepFailure("no line of the log has \"{}\"", step.Text(0));
    }
}

// clang-format off
constexpr Verb Verbs[] = {
    {"wait", 1, 1, [](Driver& game, const Step& step) { game.Wait(step.Number(0)); }},
    {"await", 1, 2, [](Driver& game, const Step& step) { Await(game, step, true); }},
    {"await-gone", 1, 2, [](Driver& game, const Step& step) { Await(game, step, false); }},
    {"tap", 1, 1, [](Driver& game, const Step& step) { game.Tap(RequirePoint(step.Arguments[0])); }},
    {"hold", 2, 2, [](Driver& game, const Step& step) { game.Hold(RequirePoint(step.Arguments[0]), step.Number(1)); }},
    {"drag", 4, 4, Drag},
    {"pinch", 1, 1, [](Driver& game, const Step& step) { game.Pinch(static_cast<float>(step.Number(0))); }},
    {"back", 0, 0, [](Driver& game, const Step&) { game.Back(); }},
    {"minimise", 0, 0, [](Driver& game, const Step&) { game.SetMinimised(true); }},
    {"restore", 0, 0, [](Driver& game, const Step&) { game.SetMinimised(false); }},
    {"clock", 1, 1, JumpClock},
    {"stall", 1, 1, [](Driver& game, const Step& step) { game.Runtime().Step(step.Number(0)); game.Frame(); }},
    {"resize", 2, 2, [](Driver& game, const Step& step) { Engine::Window::SetSize({step.Number(0), step.Number(1)}); game.Frame(); }},
    {"return-to-lobby", 0, 0, [](Driver& game, const Step&) { ReturnToLobby(game); }},
    {"relaunch", 0, 0, [](Driver&, const Step&) {}},
    {"crash", 0, 0, [](Driver&, const Step&) {}},
    {"console", 1, Many, Console},
    {"autoplay", 1, 4, Autoplay},
    {"follow-tutorial", 0, 1, [](Driver& game, const Step& step) { FollowTutorial(game, static_cast<int>(step.Number(0, Endless))); }},
    {"monkey", 1, 1, [](Driver& game, const Step& step) { PlayAtRandom(game, step.Number(0)); }},
    {"expect-profile", 3, Many, [](Driver&, const Step& step) { ExpectProfile(step.Arguments[0], step.Arguments[1], step.Tails[2]); }},
    {"expect-preference", 3, 3, [](Driver&, const Step& step) { ExpectPreference(step.Arguments[0], step.Arguments[1], step.Number(2)); }},
    {"expect-text", 2, Many, ExpectText},
    {"expect-log", 1, Many, ExpectLog},
    {"allow-errors", 0, 0, [](Driver& game, const Step&) { game.AllowErrors(); }},
    {"print-profile", 0, 0, [](Driver&, const Step&) { fmt::print("{}\n", StoredProfile()); }},
    {"print-tree", 0, 0, [](Driver&, const Step&) { fmt::print("{}", DescribeVisibleTree()); }},
    {"print-stats", 0, 0, [](Driver& game, const Step&) { fmt::print("{}\n", game.Stats().TakeReport()); }},
    {"screenshot", 1, 1, [](Driver&, const Step& step) { Engine::Graphics::CaptureScreenshot().WritePng(step.Arguments[0]); }},
};
// clang-format on

const Verb& VerbOf(const Step& step) {
    const auto* verb = std::ranges::find(Verbs, step.Verb, &Verb::Name);
    if (verb == std::end(Verbs)) {
        throw UsageError("line {}: there is no step \"{}\"", step.Line, step.Verb);
    }
    return *verb;
}

} // namespace

// Has to pass before RunStep, which does not count again: several functions index Arguments
// directly and rely on the least number given in the table.
void CheckStep(const Step& step) {
    const Verb& verb = VerbOf(step);
    if (step.Arguments.size() < verb.LeastArguments || step.Arguments.size() > verb.MostArguments) {
        throw UsageError("line {}: wrong number of arguments for \"{}\"", step.Line, step.Verb);
    }
}

void RunStep(Driver& game, const Step& step) {
    VerbOf(step).Run(game, step);
}

} // namespace Playtest
