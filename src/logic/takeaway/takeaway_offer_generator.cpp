/*
 * Draws a batch of takeaway orders, each with a type, a set of dishes, an icon and rewards.
 * Generate first draws the types and icons for the whole batch, then fills the orders one by one:
 * dishes are sized to a drawn cooking time, and a regular order's pay is the price of those dishes
 * times a drawn markup. The number ranges come from the definition entry for the reputation level
 * given at construction. Nothing is stored in the profile here; the caller gets the result and
 * keeps it.
 */
#include "logic/takeaway/takeaway_offer_generator.h"

#include "core/helpers/random_pick.h"
#include "core/injection/dependency_scope.h"
#include "definitions/definitions_holder.h"
#include "engine/base/exception.h"
#include "engine/base/random.h"
#include "logic/recipes/recipes_logic_manager.h"
#include "logic/restaurant/restaurant_logic_manager.h"
#include "logic/stations/simulation.h"
#include "services/context/main_game_part_context.h"

#include <numeric>

namespace Game::FeaturesLogic {

using namespace Definitions;
using namespace FeaturesData;
namespace Random = Engine::Random;

namespace {

constexpr int OffersPerBatch = 3;
/// Times drawn from a range at least this wide are snapped to multiples of it.
constexpr int RecipesGenerationTimeThreshold = 15;
constexpr float MaxGenerosity = 1.5f;
constexpr float GenerosityStep = 0.05f;

// Returns positions in the icon table, not the icons themselves. Drawing from the list 0, 1, 2 and
// so on keeps two offers of a batch from sharing a position.
std::vector<int> DrawDistinctIcons(const TakeawayOrdersDef& def) {
    std::vector<int> icons(def.VisitorIcons.size());
    std::iota(icons.begin(), icons.end(), 0);
    return Core::RandomPick::GetRandomElements(icons, OffersPerBatch);
}

} // namespace

// Keeps references into the definition, which must therefore outlive the generator. A reputation
// level without an entry makes at() throw.
TakeawayOfferGenerator::TakeawayOfferGenerator(const TakeawayOrdersOnLevelDef& def, int reputationLevel)
    : _def(def), _ranges(def.OrderGenerationParameters.at(reputationLevel)) {
    Core::DependencyScope::Game().Inject(_context, _recipes, _restaurant);
}

TakeawayOffers TakeawayOfferGenerator::Generate() const {
    const auto types = DrawTypes();
    const auto icons = DrawDistinctIcons(_context->MainDefs().TakeawayOrders);
    TakeawayOffers offers;
    // Lies below any markup of zero or more, so the first regular order becomes the best one. The
    // strict comparison further down lets the earlier order win a tie.
    double bestMarkup = -1;
    for (int index = 0; index < OffersPerBatch; ++index) {
        // The rewards start empty and stay so for a type that is neither Regular nor Vip. A
        // pattern with fewer than three types, or fewer than three icons, makes at() throw here.
        GeneratedOrderData order{types.at(index), DrawDishes(), {}, icons.at(index)};
        if (order.RewardType == TakeawayOrderRewardType::Regular) {
            const double markup = DrawMarkup();
            order.Rewards = {
                std::make_shared<CurrencyRewardData>(_context->CurrencyIdSoft(), PriceOf(order.Recipes) * markup),
                std::make_shared<CurrencyRewardData>(_context->CurrencyIdManagerUpgrade(), DrawManagersCurrency()),
            };
            if (markup > bestMarkup) {
                bestMarkup = markup;
                offers.BestIndex = index;
            }
        } else if (order.RewardType == TakeawayOrderRewardType::Vip) {
            order.Rewards = {
                std::make_shared<LootBoxRewardData>(Core::RandomPick::GetRandomElement(_ranges.LootBoxes))};
        }
        offers.Orders.push_back(std::make_shared<GeneratedOrderData>(std::move(order)));
    }
    return offers;
}

std::vector<TakeawayOrderRewardType> TakeawayOfferGenerator::DrawTypes() const {
    const auto* pattern = Core::RandomPick::GetRandomElementByWeight(
        _def.OrdersPatterns, [](const TakeawayOrdersPattern& candidate) { return candidate.Weight; });
    if (!pattern) {
        throw Engine::Exception("No pattern of takeaway orders has a weight");
    }
    // A copy, so that the shuffle leaves the pattern in the shared definitions as it was.
    auto types = pattern->OrderTypes;
    Core::IListExtensions::Shuffle(types);
    return types;
}

TakeawayOfferGenerator::Dishes TakeawayOfferGenerator::DrawDishes() const {
    const int variants = Random::Range(_ranges.MinRecipeVariantsCount, _ranges.MaxRecipeVariantsCount + 1);
    const auto chosen = Core::RandomPick::GetRandomElements(_recipes->GetAvailableRecipes(), variants);
    float secondsPerSet = 0;
    for (const auto& id : chosen) {
        secondsPerSet += _recipes->GetCookDuration(id);
    }
    const auto seconds = static_cast<float>(DrawOrderSeconds());
    // Rounds up, so the cooking fills at least the drawn time: 45 seconds with dishes that take 20
    // together gives 3 sets, or 60 seconds. When the durations add up to 0, a single set avoids a
    // division by zero.
    const int sets = secondsPerSet > 0 ? static_cast<int>(std::ceil(seconds / secondsPerSet)) : 1;

    Dishes dishes;
    for (const auto& id : chosen) {
        dishes[id] = sets;
    }
    return dishes;
}

int TakeawayOfferGenerator::DrawOrderSeconds() const {
    const int seconds = Random::Range(_ranges.MinOrderTimeSeconds, _ranges.MaxOrderTimeSeconds + 1);
    // A narrow range keeps its exact draw, since snapping could leave it with hardly any different
    // values.
    if (std::abs(_ranges.MaxOrderTimeSeconds - _ranges.MinOrderTimeSeconds) < RecipesGenerationTimeThreshold) {
        return seconds;
    }
    const auto steps = static_cast<int>(RoundHalfToEven(static_cast<float>(seconds) / RecipesGenerationTimeThreshold));
    // Snapping can fall below the range, so the minimum is put back. With 20 to 50 seconds, a draw
    // of 37 gives 2 steps and 30 seconds, while a draw of 22 gives 1 step and 15, which is raised
    // to 20.
    return std::max(steps * RecipesGenerationTimeThreshold, _ranges.MinOrderTimeSeconds);
}

double TakeawayOfferGenerator::PriceOf(const Dishes& dishes) const {
    double price = 0;
    for (const auto& [id, count] : dishes) {
        price += _recipes->GetBasePrice(id) * count;
    }
    return price;
}

// Multiplies the restaurant's bonus, the price multiplier of a randomly picked cook and a drawn
// generosity. With 1.2, 1.5 and 1.25 the markup is 2.25, so dishes worth 100 pay 225.
double TakeawayOfferGenerator::DrawMarkup() const {
    const double tips = _restaurant->Upgrades().GetVisitorOrderBonusMultiplier();
    const float skill = _restaurant->Cooks().GetRandomCook().GetRawDishPriceMultiplier();
    // Snaps the draw to steps of 0.05: 1.23 / 0.05 is 24.6, which rounds to 25 and gives 1.25.
    const float generosity = RoundHalfToEven(Random::Range(1.0f, MaxGenerosity) / GenerosityStep) * GenerosityStep;
    return tips * skill * generosity;
}

double TakeawayOfferGenerator::DrawManagersCurrency() const {
    // Rounded so that the reward is a whole amount: halfway between 2 and 5 lies 3.5, which
    // becomes 4.
    return RoundHalfToEven(std::lerp(_ranges.MinManagersCurrencyAmount, _ranges.MaxManagersCurrencyAmount,
                                     static_cast<double>(Random::Value())));
}

} // namespace Game::FeaturesLogic
