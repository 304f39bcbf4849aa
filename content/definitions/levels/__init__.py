"""The global levels in play order. Position 0 of the order is never played."""

from ..kit.records import kind, manager_id
from ..production_points import TABLE as POINTS
from . import level1, level2, level3

_LEVELS = {"Level1": level1.TABLE, "Level2": level2.TABLE, "Level3": level3.TABLE}


def _feature(name, **members):
    return kind(f"GlobalLevels.NewFeaturesVisual.{name}GlobalLevelFeatureDef", **members)


def _limits(level):
    """In the order of GlobalLevelLimitIncreaseEntity."""
    restaurant, transport = level["Restaurant"], level["Transport"]
    return (
        len(restaurant["Cooks"]["Cooks"]),
        len(restaurant["Carriers"]["Carriers"]),
        len(transport["TrucksHub"]["Transports"]),
        len(transport["ShipsHub"]["Transports"]),
    )


def _resources(level):
    islands = level["ProductionPoints"]["LevelProductionPoints"]
    return [POINTS["ProductionPoints"][island["ProductionPointId"]]["ProductionResourceId"] for island in islands]


def _announced(level, before):
    """The level with its news, which are whatever it has more than the level before."""
    new_resources = [name for name in _resources(level) if not before or name not in _resources(before)]
    news = [_feature("NewResource", IngredientResourceId=name) for name in new_resources]
    if before:
        news += [_feature("NewManager", ManagerId=manager_id(name)) for name in new_resources]
        news += [
            _feature("LimitIncrease", LimitIncreaseEntity=entity, CurrentLimit=old, NextLimit=new)
            for entity, (old, new) in enumerate(zip(_limits(before), _limits(level)))
            if new > old
        ]
    return level | {"NewFeatures": news, "NewFeaturesOnMap": news[:3]}


TABLE = {
    "GlobalLevelsOrder": ["Level0", *_LEVELS],
    "GlobalLevels": {
        name: _announced(level, before) for (name, level), before in zip(_LEVELS.items(), [None, *_LEVELS.values()])
    },
}
