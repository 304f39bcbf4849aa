"""What a quest or daily task can ask for. Cooks, carriers and vehicles are numbered from 1, as on screen.

The goals that count upgrades or spending from the quest's start cannot be met by a player who has bought
everything already. Keep them to the first ranks of a level that can be left.
"""

from .records import SOFT, kind, manager_id, point_id

CYCLE, YIELD, STORAGE = 0, 1, 2
_OWN, _EARN, _SPEND = 0, 1, 2
_UPGRADES_COUNT, _TARGET_LEVEL = 0, 1


def _goal(name, target=1, **members):
    return kind(f"Quests.QuestTriggers.{name}QuestTriggerDef", TargetValue=target, **members)


def _island(resource):
    return {"ProductionPointId": point_id(resource)} if resource else {"AnyProductionPoint": True}


def enter_game():
    return _goal("EnterGame")


def serve(visitors):
    return _goal("ServeClients", visitors)


def takeaways(orders):
    return _goal("CompleteTakeawayOrders", orders)


def harvest(resource, amount):
    return _goal("MineIngredientResource", amount, IngredientResourceId=resource)


def own(amount):
    return _goal("Currency", amount, CurrencyId=SOFT, Type=_OWN)


def earn(amount):
    return _goal("Currency", amount, CurrencyId=SOFT, Type=_EARN)


def spend(amount):
    return _goal("Currency", amount, CurrencyId=SOFT, Type=_SPEND)


def earn_income(minutes):
    return _goal("SoftByIncomeAmount", IncomePerMinuteMultiplier=minutes, Type=_EARN)


def hire_cook(number):
    return _goal("UnlockCook", CookIndex=number - 1)


def hire_carrier(number):
    return _goal("UnlockCarrier", CarrierIndex=number - 1)


def buy_vehicle(transport_type, number):
    return _goal("UnlockTransport", TransportType=transport_type, TransportIndex=number - 1)


def open_island(resource):
    return _goal("UnlockProductionPoint", ProductionPointId=point_id(resource))


def learn(recipe):
    return _goal("UnlockRecipe", RecipeId=recipe)


def cook_level(number, level):
    return _goal("UpgradeCook", level, CookIndex=number - 1)


def carrier_level(number, level):
    return _goal("UpgradeCarrier", level, CarrierIndex=number - 1)


def vehicle_level(transport_type, number, level):
    return _goal("UpgradeTransport", level, TransportType=transport_type, TransportIndex=number - 1)


def fridge_level(resource, level):
    return _goal("UpgradeFridgeSlot", level, FridgeSlotIngredientResourceId=resource)


def manager_level(post, level):
    return _goal("UpgradeManagerToLevel", level, ManagerId=manager_id(post))


def manager_upgrades(count):
    return _goal("UpgradeManagers", count)


def island_level(resource, stat, level):
    """`resource` None means any island, here and below."""
    return _goal("UpgradeProductionPointStat", level, **_island(resource), Stat=stat, UpgradeType=_TARGET_LEVEL)


def island_upgrades(resource, count, stat=None):
    if stat is None:
        return _goal("UpgradeProductionPointAnyStat", count, **_island(resource))
    return _goal("UpgradeProductionPointStat", count, **_island(resource), Stat=stat, UpgradeType=_UPGRADES_COUNT)
