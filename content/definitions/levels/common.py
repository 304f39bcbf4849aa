"""What all global levels share."""

from .. import daily_tasks, production_points, takeaway_orders
from ..kit.ladder import reputation_levels
from ..kit.records import SALMON, SOFT, price, resource_amounts
from ..kit.rewards import box_id
from ..kit.stations import FREE

_COOK_SPEED = 2.6
_VISITOR_SPEED = 2.4
_EATING_SECONDS = 2.5
# A dish served within this many times its cooking time earns the tip.
_TIP_WINDOW = 3.5
_TIP_MULTIPLIER = 1.15
# Enough for the first visitors to be served before the first ship is back. The first level's fridge is empty, since
# the tutorial follows the first fish from the island to the table.
_STARTING_SALMON = 9


def global_level(number, *, unlock, starting_coins, stations, islands, ranks, usual_prize, daily):
    """`stations` holds the level's cooks, carriers, fridges, ships and trucks under those names."""
    level = {
        "SceneName": "Level1",
        "UnlockPrice": unlock,
        "LevelMap": production_points.level_map(islands),
        "InitialValues": {
            "Currencies": [price(SOFT, starting_coins)],
            "IngredientResourcesInFridges": resource_amounts({SALMON: _STARTING_SALMON} if number > 1 else {}),
        },
        "IncomeMultiplier": number,
        "MultiplierIconSprite": f"Icon_x{number}",
        "Restaurant": {
            "CookMoveSpeed": _COOK_SPEED,
            "VisitorMoveSpeed": _VISITOR_SPEED,
            "VisitorEatTimeSeconds": _EATING_SECONDS,
            "Cooks": stations["cooks"],
            "Fridges": stations["fridges"],
            "Carriers": stations["carriers"],
            "Visitors": {
                "OrderBonusWaitTimeMultiplier": _TIP_WINDOW,
                "OrderBonusPriceMultiplier": _TIP_MULTIPLIER,
                "QueueCapacityByReputationLevel": [0, *(rank.queue for rank in ranks)],
                "VisitorsPerMinuteByReputationLevel": [0, *(rank.visitors_per_minute for rank in ranks)],
            },
        },
        "Recipes": {},
        "Warehouse": {},
        "ProductionPoints": {
            "UnlockedByDefaultProductionPoints": [
                island["ProductionPointId"] for island in islands if island["UnlockPrice"] == FREE
            ],
            "LevelProductionPoints": islands,
        },
        "Transport": {"ShipsHub": stations["ships"], "TrucksHub": stations["trucks"]},
        "TakeawayOrders": takeaway_orders.on_level(number, len(ranks)),
        "ReputationLevels": reputation_levels(ranks, usual_prize),
        "DailyTasks": daily_tasks.on_level(number, **daily),
    }
    return level | {"LootBoxReward": {"LootBoxId": box_id("Welcome", number)}} if number > 1 else level
