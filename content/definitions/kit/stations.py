"""What the player buys and upgrades on a level, each from a few curves.

In a crew or fleet, `unlock` has one price per member, and those priced FREE are given when the level
starts. All members share the curves; each one's upgrades cost `markup` times those of the one before.
"""

from .curves import TIER_LENGTH, Ramp, by_level, price_tiers, tiers
from .records import SHIP, TRUCK, point_id

FREE = 0
MOST_WORKERS = 4


def _upgrade_prices(prices, levels, markup=1):
    return [prices.to_reach(level, markup) for level in range(1, levels + 1)]


def _crew(unlock, levels, prices, markup, **columns):
    return [
        {
            "UnlockPrice": unlock_price,
            "Levels": by_level(UpgradePrice=_upgrade_prices(prices, levels, markup**index), **columns),
        }
        for index, unlock_price in enumerate(unlock)
    ]


def cooks(*, unlock, levels, prices, markup, dish_price):
    return {
        "InitialCooksCount": unlock.count(FREE),
        "Cooks": _crew(unlock, levels, prices, markup, DishPriceMultiplier=dish_price.values(levels)),
    }


def carriers(*, unlock, levels, prices, markup, speed, capacity):
    columns = {"MoveSpeed": speed.values(levels), "Capacity": capacity.whole_values(levels)}
    return {"InitialCarriersCount": unlock.count(FREE), "Carriers": _crew(unlock, levels, prices, markup, **columns)}


def _fleet(prefab, transport_type, *, unlock, levels, prices, markup, speed, capacity):
    columns = {"Speed": speed.values(levels), "Capacity": capacity.whole_values(levels)}
    return {
        "Prefab": prefab,
        "TransportType": transport_type,
        "InitialCount": unlock.count(FREE),
        "Transports": _crew(unlock, levels, prices, markup, **columns),
    }


def ships(**curves):
    return _fleet("Ship", SHIP, **curves)


def trucks(**curves):
    return _fleet("Truck", TRUCK, **curves)


def fridges(*, levels, capacity, prices):
    """`prices` maps each resource to the prices of its slot."""
    return {
        "FridgeSlots": [
            {
                "IngredientResourceId": resource,
                "UpgradeLevels": by_level(
                    Capacity=capacity.whole_values(levels), UpgradePrice=_upgrade_prices(slot_prices, levels)
                ),
            }
            for resource, slot_prices in prices.items()
        ]
    }


def island(resource, *, unlock, prices, base_yield, yield_steps, after=None, cycle=Ramp(16, 8), stored_cycles=2):
    """An island makes `base_yield` + step x level a cycle, with one of `yield_steps` for every ten levels.

    Its store holds `stored_cycles` times the yield of the same level.
    """
    tier_count = len(yield_steps)
    levels = TIER_LENGTH * tier_count
    return {
        "LevelWorkersMultiplier": tiers(min(tier + 1, MOST_WORKERS) for tier in range(tier_count)),
        "ProductionPointId": point_id(resource),
        "ProductionPointsToUnlock": [point_id(after)] if after else [],
        "UnlockPrice": unlock,
        "BaseProductionCount": base_yield,
        "ProductionCountUpgradeMultiplier": tiers(yield_steps),
        "BaseProductionCountUpgradePrice": prices.first,
        "ProductionCountPriceMultiplier": price_tiers(prices, tier_count),
        "ProductionCountMaxLevel": levels,
        "ProductionCycleUpgrade": by_level(
            ProductionCycleDuration=cycle.values(levels),
            ProductionCycleUpgradeCost=_upgrade_prices(prices, levels, markup=2),
        ),
        "BaseStorageCapacity": stored_cycles * base_yield,
        "StorageCapacityUpgradeMultiplier": tiers(stored_cycles * step for step in yield_steps),
        "BaseStorageCapacityUpgradePrice": prices.first,
        "StorageCapacityPriceMultiplier": price_tiers(prices, tier_count),
        "StorageMaxLevel": levels,
    }
