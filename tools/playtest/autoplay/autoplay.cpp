/*
 * Plays the game unattended for a script step, until a time or a rank is reached. The step's
 * arguments choose how to play, and a Player then takes one turn a second: it waits, looks at the
 * kitchen, does at most one thing and reports the turn to the journal. A sensible player claims,
 * moves on to the next level or buys what the kitchen lacks, while a foolish one buys at random.
 * Moving on reloads the level, after which the journal and the kitchen watch must start afresh.
 */
#include "playtest/autoplay/autoplay.h"

#include "engine/base/random.h"
#include "engine/base/time.h"
#include "logic/global_levels/global_level_logic_manager.h"
#include "logic/reputation/reputation_level_logic_manager.h"
#include "playtest/autoplay/errands.h"
#include "playtest/autoplay/game_logic.h"
#include "playtest/autoplay/journal.h"
#include "playtest/autoplay/kitchen_watch.h"
#include "playtest/autoplay/shopping.h"
#include "playtest/driver.h"
#include "playtest/script.h"
#include "playtest/targets.h"
#include "playtest/tutorial_follower.h"
#include "services/analytics/analytics_event_manager.h"
#include "services/game_state/game_state_controller.h"

namespace Playtest {

using namespace Game::FeaturesLogic;
namespace Time = Engine::Time;

namespace {

constexpr double TurnSeconds = 1;
constexpr double LoadingSeconds = 30;
// The limit for playing to a rank when the step gives none.
constexpr double LongestGameSeconds = 10 * 3600;
constexpr std::string_view LootBoxDialog = "DialogLootBoxOpening";

enum class Temper { Sensible, Foolish };

bool IsVisible(std::string_view target) {
    return FindTarget(target) != nullptr;
}

void AwaitLevel(Driver& game) {
    // A new level's loot box hides the lobby.
    const auto isShown = [] {
        // The loader is checked as well, because what lies beneath it may already be found while
        // it still covers the screen.
        return (IsVisible("ScreenLobby") || IsVisible(LootBoxDialog)) && !IsVisible("ScreenLoader");
    };
    if (!game.WaitUntil(isShown, LoadingSeconds)) {
        throw StepFailure("the level did not open");
    }
}

class Player {
public:
    // Seeded from the game, so that the foolish player's choices follow the run's seed.
    Player(Driver& game, Temper temper) : _game(game), _temper(temper), _random(game.Seed()) {}

    /// False when the time runs out first.
    bool PlayUntil(const std::function<bool()>& isDone, double seconds) {
        const double end = Time::UnscaledElapsed() + seconds;
        // With the loot box open the tutorial is passed over, and the turns below tap the box
        // away.
        if (!IsVisible(LootBoxDialog)) {
            FollowTutorial(_game, std::numeric_limits<int>::max());
        }
        // The goal is tested before the time, so one that is already met succeeds even with no
        // seconds left.
        while (!isDone()) {
            if (Time::UnscaledElapsed() >= end) {
                return false;
            }
            _game.Wait(TurnSeconds);
            // Exactly one look a turn, since the watch fades its memory by the look and not by the
            // clock.
            _kitchen.Look();
            // An open loot box takes up the whole turn, as Act is not tried after a tap.
            const bool acted = TapThroughLootBox() || Act();
            // Having acted proves that there was a choice. It must be counted apart, since the
            // purchase may have spent the coins that CanAffordAnything asks about.
            _journal.NoteTurn(acted, acted || CanAffordAnything(), _kitchen.NarrowestLink());
        }
        return true;
    }

private:
    bool Act() {
        if (_temper == Temper::Foolish) {
            return BuyAtRandom(_random);
        }
        // The first that succeeds ends the turn. Errands come first, so prizes are claimed before
        // the level is left, and coins are spent only when the next level cannot be had.
        return RunAnErrand() || MoveOn() || BuySensibly(_kitchen);
    }

    bool TapThroughLootBox() {
        if (!IsVisible(LootBoxDialog)) {
            return false;
        }
        Engine::Object* openAll = FindTarget("WidgetButtonOpenAll");
        // Without a button that can be reached, the tap falls on the point 0.5,0.5 instead.
        const auto button = openAll != nullptr ? ReachablePoint(*openAll) : std::nullopt;
        _game.Tap(button.value_or(RequirePoint("0.5,0.5")));
        return true;
    }

    bool MoveOn() {
        auto& levels = The<GlobalLevelLogicManager>();
        if (!levels.CanUnlockNewGlobalLevel()) {
            return false;
        }
        // Reported before the upgrade, while the finished level is still the current one.
        The<AppSystems::AnalyticsEventManager>().TrackLevelFinished();
        levels.TryUpgradeGlobalLevel();
        The<AppSystems::IGameStateController>().ReloadLevelForCurrentGamePart();
        // Lets the reload get under way, as AwaitLevel could otherwise be satisfied by the old
        // lobby.
        _game.Wait(TurnSeconds);
        AwaitLevel(_game);
        // The level's managers have been replaced, so the journal subscribes to the new ones. The
        // time lost to the old level's stations says nothing about the new ones and is dropped.
        _journal.StartLevel();
        _kitchen = {};
        return true;
    }

    Driver& _game;
    Temper _temper;
    Engine::RandomGenerator _random;
    KitchenWatch _kitchen;
    Journal _journal;
};

void PlayFor(Driver& game, Temper temper, double seconds) {
    // The goal is never met, so PlayUntil returns false when the time is up. That is the normal
    // end here and the result is ignored.
    Player(game, temper).PlayUntil([] { return false; }, seconds);
}

void PlayToRank(Driver& game, const Step& step) {
    const double wantedLevel = step.Number(1);
    const auto wantedRank = step.Arguments[2] == "max" ? std::nullopt : std::optional(step.Number(2));
    const auto level = [] { return The<GlobalLevelLogicManager>().GlobalLevelIndex(); };
    const auto rank = [] { return The<ReputationLevelLogicManager>().GetReputationLevel(); };
    const auto isThere = [&] {
        const bool hasRank =
            wantedRank ? rank() >= *wantedRank : The<ReputationLevelLogicManager>().IsMaxReputationLevel();
        // A later level counts whatever its rank: with level 2 and rank 3 wanted, rank 1 of level
        // 3 is enough.
        return level() > wantedLevel || (level() == wantedLevel && hasRank);
    };
    if (!Player(game, Temper::Sensible).PlayUntil(isThere, step.Number(3, LongestGameSeconds))) {
        throw StepFailure("time ran out at rank {} of level {}", rank(), level());
    }
}

} // namespace

void Autoplay(Driver& game, const Step& step) {
    const std::string& form = step.Arguments[0];
    const std::size_t count = step.Arguments.size();
    AwaitLevel(game);
    // The forms are a number of seconds, "foolishly" with seconds, and "until" with a level, a
    // rank or "max", and optionally a time limit.
    if (count == 1) {
        PlayFor(game, Temper::Sensible, step.Number(0));
    } else if (count == 2 && form == "foolishly") {
        PlayFor(game, Temper::Foolish, step.Number(1));
    } else if (count > 2 && form == "until") {
        PlayToRank(game, step);
    } else {
        throw UsageError("line {}: there is no such form of \"autoplay\"", step.Line);
    }
}

} // namespace Playtest
