"""Each global level has its own boxes, so that they hold cards only of managers who have work there."""

from .kit.records import CHEF, CO_CHEF, EEL, NORI, RICE, SALMON, SHRIMP, TIERS, kind
from .kit.rewards import box_id, cards, gems, tokens

_ISLANDS = {1: (SALMON, RICE, NORI), 2: (SALMON, RICE, NORI, SHRIMP), 3: (SALMON, RICE, NORI, SHRIMP, EEL)}


def _container(drops, *, weight, limit=1, guaranteed=False):
    """`drops` are (weight, reward) pairs."""
    return kind(
        "LootBoxes.DropContainers.RandomItemLootBoxDropContainerDef",
        Weight=weight,
        TriggerLimit=limit,
        IsGuaranteed=guaranteed,
        RewardDrops=[{"Weight": drop_weight, "Reward": reward} for drop_weight, reward in drops],
    )


def _box(level, tier, name, *, draws, size, always=(), sure_kitchen_card=False):
    """`draws` maps a number of draws to its weight; `size` scales what each draw gives."""
    island_cards = [(1, cards(resource, size * level)) for resource in _ISLANDS[level]]
    kitchen_cards = [(3, cards(CO_CHEF, size * level)), (2, cards(CHEF, max(1, size * level // 2)))]
    return {
        "LootBoxViewId": tier,
        "LootBoxNameLocalizationKey": name,
        "ContainersDropCounts": [{"Count": count, "Weight": weight} for count, weight in draws.items()],
        "DropContainers": [
            _container(island_cards, weight=5, limit=2, guaranteed=True),
            _container(kitchen_cards, weight=3, guaranteed=sure_kitchen_card),
            _container([(3, gems(2 * size)), (1, gems(5 * size))], weight=2),
        ],
        "GuaranteedRewards": [tokens(20 * size * level), *always],
    }


def _boxes_of(level):
    small, large = "LootBox_Name_Fallback", "LootBox_Name_Large"
    yield "Small", _box(level, "Rare", small, draws={2: 3, 3: 1}, size=1)
    yield "Large", _box(level, "Epic", large, draws={3: 2, 4: 1}, size=2, sure_kitchen_card=True)
    if level > 1:
        newcomer = cards(_ISLANDS[level][-1], 5)
        yield "Welcome", _box(level, "Legendary", large, draws={4: 1}, size=3, always=[newcomer])


TABLE = {
    "LootBoxes": {box_id(size, level): record for level in _ISLANDS for size, record in _boxes_of(level)},
    "LootBoxViews": {
        tier: {
            "Icon": "Chest_1_Icon",
            "Prefab": "Lootbox_1",
            "Tier": number,
            "OpeningAnimationDuration": 0.6,
            "AppearAnimationDuration": 0.7,
        }
        for tier, number in TIERS.items()
    },
    "LootBoxTierSettings": {
        tier: {
            "VfxLootBoxOpenedIdle": f"Lootbox_Opened_{tier}",
            "VfxLootBoxTouch": f"Lootbox_Touch_{tier}",
            "VfxUiCardGlow": f"UI_Lootbox_Card_{tier}",
        }
        for tier in TIERS
    },
}
