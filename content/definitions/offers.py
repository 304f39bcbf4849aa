"""What the shop sells, and the store products behind the gem packs."""

from .kit.records import HARD, price
from .kit.rewards import gems, income

_IN_APP_PURCHASE, _CURRENCY = 1, 2

# offer: (gems, price in whole units of the store's money)
GEM_PACKS = {
    "GemPack_1": (80, 1),
    "GemPack_2": (450, 5),
    "GemPack_3": (1_000, 10),
    "GemPack_4": (2_200, 20),
    "GemPack_5": (6_000, 50),
    "GemPack_6": (14_000, 100),
}
# offer: (minutes of income, price in gems)
TIME_SKIPS = {"TimeSkip_1": (15, 40), "TimeSkip_2": (60, 140), "TimeSkip_3": (240, 450)}


def _offer(group, reward, **payment):
    return {**payment, "Rewards": [reward], "Consumable": True, "SkuGroup": group, "PlacementId": f"Shop_{group}"}


_OFFERS = {
    name: _offer("Hard", gems(amount), PriceType=_IN_APP_PURCHASE, ProductId=name)
    for name, (amount, _) in GEM_PACKS.items()
} | {
    name: _offer("TimeSkip", income(minutes), PriceType=_CURRENCY, CurrencyPrice=price(HARD, cost))
    for name, (minutes, cost) in TIME_SKIPS.items()
}

TABLE = {"Offers": _OFFERS}

PURCHASES = {
    "Purchases": {
        name: {
            "GamePurchaseId": name,
            "ConventionalPrice": cost,
            "StoreIds": dict.fromkeys(("Editor", "GP", "AS"), f"nerilo.gems_{amount}.usd_{cost}"),
        }
        for name, (amount, cost) in GEM_PACKS.items()
    }
}

PLACEMENTS = {
    "Placements": sorted({offer["PlacementId"] for offer in _OFFERS.values()}),
    "SkuGroups": sorted({offer["SkuGroup"] for offer in _OFFERS.values()}),
}
