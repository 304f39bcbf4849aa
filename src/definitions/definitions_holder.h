#pragma once

#include "definitions/ad_placements_defs.h"
#include "definitions/constants_defs.h"
#include "definitions/global_levels_defs.h"
#include "definitions/loot_boxes_defs.h"
#include "definitions/managers_defs.h"
#include "definitions/offers_defs.h"
#include "definitions/tutorial_defs.h"

namespace Definitions {

/// Which currencies play which role.
struct GamePartCommonDef {
    std::string CurrencyIdSoft;
    std::string CurrencyIdHard;
    std::string CurrencyIdManagerUpgrade;
};
BOOST_DESCRIBE_STRUCT(GamePartCommonDef, (), (CurrencyIdSoft, CurrencyIdHard, CurrencyIdManagerUpgrade))

/// The tables that any game part has.
struct IGamePartDefinitions {
    GamePartCommonDef GamePartCommon;
    IngredientResourcesDef IngredientResources;
    HardTutorialsDef HardTutorials;
    ManagersDef Managers;
    GlobalLevelsDef GlobalLevels;
    LootBoxesDef LootBoxes;
    DynamicAdPlacementsDef DynamicAdPlacements;
    AdOffersDef AdOffers;
};
BOOST_DESCRIBE_STRUCT(IGamePartDefinitions, (),
                      (GamePartCommon, IngredientResources, HardTutorials, Managers, GlobalLevels, LootBoxes,
                       DynamicAdPlacements, AdOffers))

struct MainGamePartDef : IGamePartDefinitions {
    CooksDef Cooks;
    CarriersDef Carriers;
    RecipesDef Recipes;
    ProductionPointsHolderDef ProductionPoints;
    TakeawayOrdersDef TakeawayOrders;
    VisitorsDef Visitors;
    ShopDef Shop;
};
// The inherited members are listed among the others, in the stored order.
BOOST_DESCRIBE_STRUCT(MainGamePartDef, (),
                      (GamePartCommon, IngredientResources, Cooks, Carriers, Recipes, ProductionPoints, Managers,
                       GlobalLevels, LootBoxes, TakeawayOrders, Visitors, Shop, DynamicAdPlacements, AdOffers,
                       HardTutorials))

/// The root of the game's tables, loaded once and never changed.
///
/// In a table by level, entry k describes level k and carries the price of reaching it. Levels start at 1, so entry 0
/// is a placeholder. Times are seconds, and prices are soft currency unless they name another.
struct DefinitionsHolder {
    MainGamePartDef MainGame;
    CurrenciesDef Currencies;
    PlacementsDef Placements;
    OffersDef Offers;
    PurchasesDef Purchases;
};
BOOST_DESCRIBE_STRUCT(DefinitionsHolder, (), (MainGame, Currencies, Placements, Offers, Purchases))

} // namespace Definitions
