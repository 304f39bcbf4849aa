from .kit.records import kind
from .offers import GEM_PACKS, TIME_SKIPS

TABLE = {
    "ShopBlocks": [
        kind(
            "Shop.ShopBlocks.TimeSkipShopBlockDef",
            ShopBlockId="TimeSkip",
            MinGlobalLevel=1,
            TimeSkipOffers=[
                {"OfferId": offer, "IconSprite": f"Icon_Timeskip_{number}"}
                for number, offer in enumerate(TIME_SKIPS, start=1)
            ],
        ),
        kind(
            "Shop.ShopBlocks.GridShopBlockDef",
            ShopBlockId="Hard",
            MinGlobalLevel=1,
            Offers=[
                {"OfferId": offer, "OverrideIcon": True, "OverrideIconSprite": f"Icon_{offer}"} for offer in GEM_PACKS
            ],
        ),
    ]
}
