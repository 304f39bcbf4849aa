"""Long level tables from a few numbers. Levels count from 1."""

import math
from typing import NamedTuple

TIER_LENGTH = 10


def tidy(amount, digits=3):
    """A whole number with few significant digits, as a price tag would show it."""
    return int(round(amount, min(0, digits - 1 - math.floor(math.log10(amount)))))


class Prices(NamedTuple):
    """The first upgrade costs `first`, and each later one `growth` times the one before."""

    first: float
    growth: float

    def to_reach(self, level, markup=1):
        return tidy(markup * self.first * self.growth ** (level - 2)) if level > 1 else 0


class Ramp(NamedTuple):
    """A value that grows by equal ratios from `first` to `last`, with an extra `jump` at every tenth level."""

    first: float
    last: float
    jump: float = 1

    def values(self, levels, decimals=2):
        smooth = (self.last / self.first / self.jump ** (levels // TIER_LENGTH)) ** (1 / (levels - 1))
        return [
            round(self.first * smooth ** (level - 1) * self.jump ** (level // TIER_LENGTH), decimals)
            for level in range(1, levels + 1)
        ]

    def whole_values(self, levels):
        """Whole numbers, each above the one before, so that no upgrade is for nothing."""
        whole = []
        for value in self.values(levels):
            whole.append(max(round(value), whole[-1] + 1 if whole else 1))
        return whole


def by_level(**columns):
    """One record per level from a list per member, after the placeholder that stands for level 0."""
    rows = [dict(zip(columns, row)) for row in zip(*columns.values(), strict=True)]
    return [dict.fromkeys(columns, 0), *rows]


def tiers(multipliers):
    """A stepped table with one entry for every ten levels."""
    return [
        {"LevelCap": TIER_LENGTH * number, "Multiplier": multiplier}
        for number, multiplier in enumerate(multipliers, start=1)
    ]


def price_tiers(prices, count):
    """The stepped table whose straight pieces follow `prices`: they meet it in the middle of each tier."""
    middles = (TIER_LENGTH * tier + TIER_LENGTH // 2 for tier in range(count))
    return tiers(tidy(max(1, prices.first * (prices.growth**middle - 1) / middle), 2) for middle in middles)
