"""When the lobby offers coins for watching an ad. Times are real seconds."""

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
            "Placements": [{"PlacementId": "Soft", "Weight": 10}],
        }
    ],
}
