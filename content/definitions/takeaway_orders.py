from .kit.rewards import box_id

_REGULAR, _VIP = 0, 1

TABLE = {
    "VisitorIcons": [f"Icon_Customer_{number:02}" for number in range(1, 5)],
    "VipVisitorIcon": "Icon_Customer_VIP",
}


def on_level(level, rank_count):
    """Orders grow longer, more varied and better paid with reputation."""
    return {
        "OrdersCooldownSeconds": 180,
        "CooldownSkipHardCost": 5,
        "OrdersPatterns": [
            {"Weight": 2, "OrderTypes": [_REGULAR, _REGULAR, _REGULAR]},
            {"Weight": 3, "OrderTypes": [_REGULAR, _REGULAR, _VIP]},
        ],
        "OrderGenerationParameters": {
            rank: {
                "MinRecipeVariantsCount": 1 if rank < 5 else 2,
                "MaxRecipeVariantsCount": 2 if rank < 3 else 3,
                "MinOrderTimeSeconds": 15 if rank < 4 else 30,
                "MaxOrderTimeSeconds": 30 + 15 * (rank // 3),
                "MinManagersCurrencyAmount": (4 + rank // 2) * level,
                "MaxManagersCurrencyAmount": (5 + rank) * level,
                "LootBoxes": [box_id("Small", level)] * 3 + [box_id("Large", level)],
            }
            for rank in range(1, rank_count + 1)
        },
    }
