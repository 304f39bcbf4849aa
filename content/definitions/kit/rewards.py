"""The four kinds of reward."""

from .records import HARD, MANAGER_UPGRADE, SOFT, kind, manager_id, price


def _currency(currency, amount):
    return kind("Rewards.CurrencyRewardDef", Reward=price(currency, amount))


def coins(amount):
    return _currency(SOFT, amount)


def gems(amount):
    return _currency(HARD, amount)


def tokens(amount):
    """The currency that managers are hired and trained with."""
    return _currency(MANAGER_UPGRADE, amount)


def income(minutes):
    return kind("Rewards.IncomeMinutesRewardDef", Minutes=minutes)


def cards(post, count):
    return kind("Rewards.ManagerCardRewardDef", ManagerId=manager_id(post), CardsCount=count)


def box_id(size, level):
    return f"LootBox_{size}_Level{level}"


def box(size, level):
    return kind("Rewards.LootBoxRewardDef", LootBoxId=box_id(size, level))
