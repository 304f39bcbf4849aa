"""When the lobby offers coins for watching an ad. Times are real seconds."""

from .kit.records import kind

_SUM = 0

# The offer has no weight of its own: a session's first two minutes are left to the game.
_AFTER_SETTLING_IN = {
    "TargetPlacementId": "Soft",
    "Operation": _SUM,
    "WeightChange": 10,
    "Condition": kind("DynamicAdPlacements.Conditions.SessionTimePassedAdPlacementConditionDef", TimeSeconds=120),
}

TABLE = {
    "DefaultCooldown": 90,
    "ActiveCooldown": 180,
    "ShowTime": 45,
    "Placements": ["Soft"],
    "Groups": [
        {
            "GroupNumber": 1,
            "GroupName": "Every level",
            "LevelMin": 1,
            "LevelMax": 3,
            "Placements": [{"PlacementId": "Soft", "Weight": 0}],
        }
    ],
    "CommonTriggers": [_AFTER_SETTLING_IN],
}
