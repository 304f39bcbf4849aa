/*
 * Reports the progress of a run as lines of JSON and stops the run when no money comes in. The
 * player calls NoteTurn after each turn, which prints new milestones and, about once a minute, a
 * summary. Between turns, bills arrive through subscriptions to the restaurant and the takeaway
 * orders and add to the same minute. StartLevel must be called once for each level, because the
 * subscriptions belong to managers that are replaced with it.
 */
#include "playtest/autoplay/journal.h"

#include "definitions/definitions_holder.h"
#include "engine/base/time.h"
#include "logic/currencies/currencies_logic_manager.h"
#include "logic/global_levels/global_level_logic_manager.h"
#include "logic/income/income_logic_manager.h"
#include "logic/managers/managers_logic_manager.h"
#include "logic/recipes/recipes_logic_manager.h"
#include "logic/reputation/reputation_level_logic_manager.h"
#include "logic/restaurant/restaurant_logic_manager.h"
#include "logic/takeaway/takeaway_orders_logic_manager.h"
#include "playtest/autoplay/game_logic.h"
#include "playtest/script.h"
#include "services/context/main_game_part_context.h"

namespace Playtest {

using namespace Game::FeaturesLogic;

namespace {

constexpr double MinuteSeconds = 60;
constexpr double DeadEndSeconds = 300;

// Unscaled, like the clock the player's own time limit uses, so the two can be compared.
double Now() {
    return Engine::Time::UnscaledElapsed();
}

// Takes ready-made JSON members without the outer braces, and puts the time, level and rank before
// them: {"seconds":75,"level":1,"rank":2,"milestone":"first bill"}.
void PrintLine(std::string_view members) {
    fmt::print("{{\"seconds\":{:.0f},\"level\":{},\"rank\":{},{}}}\n", Now(),
               The<GlobalLevelLogicManager>().GlobalLevelIndex(),
               The<ReputationLevelLogicManager>().GetReputationLevel(), members);
    // Flushed line by line, so that a reader at the other end of a pipe can follow the run and a
    // crash loses nothing printed so far.
    std::fflush(stdout);
}

void PrintMilestone(std::string_view name) {
    PrintLine(fmt::format(R"("milestone":"{}")", name));
}

// Builds the whole set from the current state each time, and the caller finds what is new by
// comparison. The names serve as keys, so a recipe or manager whose id returns on another level is
// not reported twice.
std::set<std::string> MilestonesReached() {
    const int level = The<GlobalLevelLogicManager>().GlobalLevelIndex();
    const auto& reputation = The<ReputationLevelLogicManager>();
    std::set<std::string> reached{fmt::format("level {} rank {}", level, reputation.GetReputationLevel())};
    if (reputation.AllQuestsOnGlobalLevelAreCompleted()) {
        reached.insert(fmt::format("level {} all quests", level));
    }
    const auto& defs = The<AppSystems::MainGamePartContext>().MainDefs();
    for (const std::string& id : defs.Recipes.RecipesOrder) {
        if (The<RecipesLogicManager>().CheckIsRecipeUnlocked(id)) {
            reached.insert("learnt " + id);
        }
    }
    for (const auto& [id, def] : defs.Managers.Managers) {
        if (The<ManagersLogicManager>().CheckIfManagerIsUnlocked(id)) {
            reached.insert("hired " + id);
        }
    }
    return reached;
}

} // namespace

// The clocks start now, so the time before the journal existed counts neither as idle nor as a
// dead end. With an income already there, the first bill is taken as long paid.
Journal::Journal()
    : _reached(MilestonesReached()),
      _lastChoice(Now()),
      _lastAction(Now()),
      _lastBill(Now()),
      _awaitsFirstBill(The<IncomeLogicManager>().IncomePerMinute() == 0) {
    StartLevel();
}

// A second call on the same level would subscribe twice and count each bill double. The time of
// the last bill is kept, so the search for a dead end runs on across the change of level.
void Journal::StartLevel() {
    _minute = {.Start = Now()};
    The<RestaurantLogicManager>().Orders().OnOrderBillPaid.Subscribe(
        _lifetime.GetToken(), [this](int /*orderId*/, double amount, bool /*tipped*/) { NoteBill(amount); });
    The<TakeawayOrdersLogicManager>().OnCurrencyGetForOrder.Subscribe(
        _lifetime.GetToken(), [this](const std::string& currencyId, double amount) {
            // Orders may pay in other currencies, which are no income in coins.
            if (currencyId == The<AppSystems::MainGamePartContext>().CurrencyIdSoft()) {
                NoteBill(amount);
            }
        });
}

void Journal::NoteTurn(bool acted, bool hadChoice, Link narrowest) {
    // Checked before anything is printed. Takeaway payments in coins count as bills as well, so
    // either source keeps the run going.
    if (Now() - _lastBill > DeadEndSeconds) {
        throw StepFailure("no bill has been paid for {} s", DeadEndSeconds);
    }
    for (const std::string& milestone : MilestonesReached()) {
        // insert tells whether the name is new, so each milestone is printed once.
        if (_reached.insert(milestone).second) {
            PrintMilestone(milestone);
        }
    }
    // Measured before the marks below are moved, so that the wait which ends with this turn is
    // counted: a choice at 100 s and the next at 107 s give 7. A wait that began in an earlier
    // minute counts in full.
    _minute.LongestWithoutChoice = std::max(_minute.LongestWithoutChoice, Now() - _lastChoice);
    _minute.LongestWithoutAction = std::max(_minute.LongestWithoutAction, Now() - _lastAction);
    _lastChoice = hadChoice ? Now() : _lastChoice;
    _lastAction = acted ? Now() : _lastAction;
    // Turns rarely fall on the exact second, so a minute may last somewhat longer than 60 s.
    if (Now() - _minute.Start >= MinuteSeconds) {
        PrintMinute(narrowest);
        _minute = {.Start = Now()};
    }
}

void Journal::NoteBill(double amount) {
    _minute.Earned += amount;
    _lastBill = Now();
    // exchange clears the flag as it reads it, so the milestone is printed for one bill only.
    if (std::exchange(_awaitsFirstBill, false)) {
        PrintMilestone("first bill");
    }
}

void Journal::PrintMinute(Link narrowest) const {
    // The earnings are scaled to a full minute: 300 coins in 61 s are printed as 295. The caller
    // has let at least 60 s pass, so the divisor is not zero. The header income, the wallet and
    // the narrowest link are those of this moment, not averages.
    const auto& context = The<AppSystems::MainGamePartContext>();
    const auto& wallet = The<CurrenciesLogicManager>();
    PrintLine(fmt::format(
        R"("header":{:.0f},"earned":{:.0f},"coins":{:.0f},"gems":{:.0f},"tokens":{:.0f},)"
        R"("narrowest":"{}","no_choice":{:.0f},"no_action":{:.0f})",
        The<IncomeLogicManager>().IncomePerMinute(), _minute.Earned * MinuteSeconds / (Now() - _minute.Start),
        wallet.GetValue(context.CurrencyIdSoft()), wallet.GetValue(context.CurrencyIdHard()),
        wallet.GetValue(context.CurrencyIdManagerUpgrade()), boost::describe::enum_to_string(narrowest, ""),
        _minute.LongestWithoutChoice, _minute.LongestWithoutAction));
}

} // namespace Playtest
