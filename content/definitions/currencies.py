from .kit.records import HARD, MANAGER_UPGRADE, SOFT, color

_CARD_COLORS = {SOFT: "#FFC531", HARD: "#E45AD1", MANAGER_UPGRADE: "#3D9BF0"}

ROLES = {"CurrencyIdSoft": SOFT, "CurrencyIdHard": HARD, "CurrencyIdManagerUpgrade": MANAGER_UPGRADE}

TABLE = {
    "Currencies": {
        currency: {
            "Icon": f"Icon_Currency_{currency}",
            "IconReward": f"Icon_Reward_Currency_{currency}",
            "ColorLootboxRewardBgr": color(card_color),
        }
        for currency, card_color in _CARD_COLORS.items()
    }
}
