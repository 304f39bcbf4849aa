"""The root of the game's tables. Each feature's file gives its record as `TABLE`."""

from . import (
    ad_offers,
    currencies,
    dynamic_ad_placements,
    figures,
    hard_tutorials,
    ingredient_resources,
    levels,
    loot_boxes,
    managers,
    offers,
    production_points,
    recipes,
    shop,
    takeaway_orders,
)

TABLE = {
    "MainGame": {
        "GamePartCommon": currencies.ROLES,
        "IngredientResources": ingredient_resources.TABLE,
        "Cooks": figures.COOKS,
        "Carriers": figures.CARRIERS,
        "Recipes": recipes.TABLE,
        "ProductionPoints": production_points.TABLE,
        "Managers": managers.TABLE,
        "GlobalLevels": levels.TABLE,
        "LootBoxes": loot_boxes.TABLE,
        "TakeawayOrders": takeaway_orders.TABLE,
        "Visitors": figures.VISITORS,
        "Shop": shop.TABLE,
        "DynamicAdPlacements": dynamic_ad_placements.TABLE,
        "AdOffers": ad_offers.TABLE,
        "HardTutorials": hard_tutorials.TABLE,
    },
    "Currencies": currencies.TABLE,
    "Placements": offers.PLACEMENTS,
    "Offers": offers.TABLE,
    "Purchases": offers.PURCHASES,
}
