#pragma once

#include "definitions/restaurant_defs.h"
#include "profile/level_data.h"

namespace AppSystems {
class MainGamePartContext;
}

namespace Game::FeaturesLogic {

class RecipesLogicManager;
class RestaurantLogicManager;

struct TakeawayOffers {
    std::vector<std::shared_ptr<FeaturesData::GeneratedOrderData>> Orders;
    /// The regular order that pays most over the price of its dishes; -1 when all are for VIPs.
    int BestIndex = -1;
};

/// Draws a batch of three takeaway orders from the dishes that can be cooked now.
class TakeawayOfferGenerator {
public:
    TakeawayOfferGenerator(const Definitions::TakeawayOrdersOnLevelDef& def, int reputationLevel);

    TakeawayOffers Generate() const;

private:
    using Dishes = Engine::OrderedMap<std::string, int>;

    std::vector<Definitions::TakeawayOrderRewardType> DrawTypes() const;
    Dishes DrawDishes() const;
    int DrawOrderSeconds() const;
    double PriceOf(const Dishes& dishes) const;
    /// What a regular order pays for each coin of its dishes' price.
    double DrawMarkup() const;
    double DrawManagersCurrency() const;

    AppSystems::MainGamePartContext* _context = nullptr;
    RecipesLogicManager* _recipes = nullptr;
    RestaurantLogicManager* _restaurant = nullptr;

    const Definitions::TakeawayOrdersOnLevelDef& _def;
    const Definitions::TakeawayOrderGenerationDef& _ranges;
};

} // namespace Game::FeaturesLogic
