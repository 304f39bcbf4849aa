"""The chef, the co-chef and one manager per island. Level 0 is a manager who is not hired."""

from .kit.curves import Ramp, by_level
from .kit.records import CHEF, CO_CHEF, EEL, NORI, RICE, SALMON, SHRIMP, TIERS, color, kind, manager_id, point_id

_MAX_LEVEL = 10
_LEVELS = range(_MAX_LEVEL + 1)
_ISLANDS_GROUP, _KITCHEN_GROUP = 0, 1

# tier: (cards, tokens) from hiring to the last level, and the two colours of its cards
_TIERS = {
    "Rare": (Ramp(2, 50), Ramp(10, 1_500), "#4AA8FF", "#BFE2FF"),
    "Epic": (Ramp(2, 30), Ramp(20, 2_500), "#A861F2", "#E0C4FF"),
    "Legendary": (Ramp(1, 20), Ramp(30, 4_000), "#FFA726", "#FFE3A8"),
}


def _bonus(name, **members):
    return kind(f"Managers.ManagerBonuses.{name}ManagerBonusDef", **members)


def _manager(group, name, tier, bonus, prefab=None):
    return {
        "ManagerGroup": group,
        "Icon": f"Portrait_Manager_{name}_512",
        "Prefab": prefab or f"Manager_{name}",
        "Tier": TIERS[tier],
        "Bonus": bonus,
    }


def _island_manager(resource, tier, prefab=None):
    levels = [{"ProductionSpeedUp": 1 + level / 8, "CapacityGain": 20 * level} for level in _LEVELS]
    bonus = _bonus("ProductionPoint", TargetProductionPointId=point_id(resource), LevelBonuses=levels)
    return _manager(_ISLANDS_GROUP, resource, tier, bonus, prefab)


_CHEF_BONUS = _bonus(
    "Chef",
    SpeedUpMultiplier=2,
    MasterpieceMultiplier=3,
    LevelBonuses=[{"MasterPieceChance": 4 * level, "CookSpeedUpChance": 6 * level} for level in _LEVELS],
)
_CO_CHEF_BONUS = _bonus("CoChef", LevelBonuses=[{"CookingSpeedMultiplier": 1 + level / 10} for level in _LEVELS])

_KITCHEN = {
    manager_id(CHEF): _manager(_KITCHEN_GROUP, "Torvik", "Legendary", _CHEF_BONUS),
    manager_id(CO_CHEF): _manager(_KITCHEN_GROUP, "Halvard", "Epic", _CO_CHEF_BONUS),
}
_ISLANDS = {
    manager_id(SALMON): _island_manager(SALMON, "Rare"),
    manager_id(RICE): _island_manager(RICE, "Rare", prefab="Manager_RIce"),
    manager_id(NORI): _island_manager(NORI, "Rare"),
    manager_id(SHRIMP): _island_manager(SHRIMP, "Epic"),
    manager_id(EEL): _island_manager(EEL, "Epic"),
}

TABLE = {
    "Managers": _KITCHEN | _ISLANDS,
    "ManagerUpgradesMaxLevel": _MAX_LEVEL,
    "UpgradeRequirements": {
        tier: {
            "UpgradeTable": by_level(
                Cards=cards.whole_values(_MAX_LEVEL),
                ManagersCurrency=[5 * round(amount / 5) for amount in tokens.values(_MAX_LEVEL)],
            )
        }
        for tier, (cards, tokens, _, _) in _TIERS.items()
    },
    "TierUiSettings": {
        tier: {
            "IconCards": f"Icon_Card_{tier}",
            "ColorGradientMain": color(main),
            "ColorGradientSecondary": color(secondary),
        }
        for tier, (_, _, main, secondary) in _TIERS.items()
    },
    "ManagerUiGroup1": [{"LabelKey": "ManagersTab_Restaurant", "ManagerIds": list(_KITCHEN)}],
    "ManagerUiGroup2": [{"LabelKey": "ManagersTab_Production", "ManagerIds": list(_ISLANDS)}],
}
