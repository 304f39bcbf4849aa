"""The reputation ladder of a global level."""

from typing import NamedTuple, Sequence


class Rank(NamedTuple):
    """One reputation level.

    A quest is a goal, which pays the ladder's usual prize, or a (goal, prize) pair. The player sees three
    at a time, in order, and none of `quests` until all of `opening` are claimed. `rewards` are for leaving
    the rank; the lobby shows the first.
    """

    visitors_per_minute: float
    queue: int
    quests: Sequence
    rewards: Sequence = ()
    opening: Sequence = ()


def reputation_levels(ranks, usual_prize):
    def quests(entries, priority):
        pairs = (entry if isinstance(entry, tuple) else (entry, usual_prize) for entry in entries)
        return [{"Priority": priority, "Trigger": goal, "Reward": prize} for goal, prize in pairs]

    records = [
        {"ReputationLevelQuests": quests(rank.opening, 1) + quests(rank.quests, 0), "Rewards": list(rank.rewards)}
        for rank in ranks
    ]
    return {"ReputationLevels": [{}, *records]}
