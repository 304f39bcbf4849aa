#include "playtest/autoplay/shopping.h"

#include "engine/base/random.h"
#include "logic/global_levels/global_level_logic_manager.h"
#include "playtest/autoplay/errands.h"
#include "playtest/autoplay/game_logic.h"
#include "playtest/autoplay/kitchen_watch.h"
#include "playtest/autoplay/purchases.h"

namespace Playtest {

using namespace Definitions;

namespace {

// What the player thinks a purchase is worth, counted in levels of a cook.
constexpr double QuestWorth = 5;
constexpr double NewDishOrIslandWorth = 6;
constexpr double NewMemberFactor = 4;
constexpr double IdleStationWorth = 0.1;
/// For a station that kept the cooks waiting all the time.
constexpr double BlockingStationWorth = 20;
/// While saving up, a cook's level pays for itself in time if it costs less than this share of the sum.
constexpr double ShareOfSavings = 0.04;

bool IsAskedFor(const Purchase& purchase) {
    return std::ranges::any_of(OpenGoals(), [&](const auto* goal) { return Advances(purchase, *goal); });
}

double Worth(const Purchase& purchase, const KitchenWatch& kitchen) {
    const Link link = purchase.At.Kind;
    if (purchase.IsUnlock && (link == Link::Menu || link == Link::Islands)) {
        return NewDishOrIslandWorth;
    }
    const double ofLevel =
        link == Link::Cooks ? 1 : IdleStationWorth + BlockingStationWorth * kitchen.TimeLostTo(purchase.At);
    return std::max(purchase.IsUnlock ? NewMemberFactor * ofLevel : ofLevel, IsAskedFor(purchase) ? QuestWorth : 0);
}

/// The sum that a quest asks to see, or else the price of the next level.
double SavingsGoal() {
    const auto* goal = FindOpenGoal<CurrencyQuestTriggerDef>();
    if (goal != nullptr && goal->Type == QuestTriggerCurrencyType::Own) {
        return goal->TargetValue;
    }
    const auto& levels = The<Game::FeaturesLogic::GlobalLevelLogicManager>();
    return levels.IsMaxLevel() ? std::numeric_limits<double>::infinity() : levels.GetGlobalLevelUpgradePrice();
}

std::vector<Purchase> AffordablePurchases() {
    auto purchases = ListPurchases();
    std::erase_if(purchases, [coins = Coins()](const Purchase& purchase) { return purchase.Price > coins; });
    return purchases;
}

} // namespace

bool BuySensibly(const KitchenWatch& kitchen) {
    const auto dearness = [&](const Purchase& purchase) { return purchase.Price / Worth(purchase, kitchen); };
    auto purchases = ListPurchases();
    std::erase_if(purchases, [&, limit = ShareOfSavings * SavingsGoal()](const Purchase& purchase) {
        return dearness(purchase) > limit && !IsAskedFor(purchase);
    });
    return !purchases.empty() && std::ranges::min_element(purchases, {}, dearness)->Buy();
}

bool BuyAtRandom(Engine::RandomGenerator& random) {
    const auto purchases = AffordablePurchases();
    return !purchases.empty() && purchases.at(random.Range(0, static_cast<int>(purchases.size()))).Buy();
}

bool CanAffordAnything() {
    return !AffordablePurchases().empty();
}

} // namespace Playtest
