"""A day's tasks outlive a change of level, so they name only what every later level has too.

None depends on the income: on the first level the tasks start while it is still 0.
"""

from .kit.goals import earn, enter_game, harvest, serve, takeaways
from .kit.records import RICE, SALMON
from .kit.rewards import box, gems, tokens

_REFRESH_HOUR_UTC = 4


def on_level(level, *, visitors, harvested, earned):
    has_takeaways = level > 1
    tasks = [
        (enter_game(), [gems(5)]),
        (serve(visitors), [tokens(20 * level)]),
        (harvest(SALMON, harvested), [tokens(15 * level)]),
        (takeaways(3) if has_takeaways else harvest(RICE, harvested), [tokens(15 * level), gems(3)]),
        (earn(earned), [gems(10)]),
    ]
    return {
        "RefreshTime": _REFRESH_HOUR_UTC,
        "DailyTaskRewards": [box(size, level) for size in "Small Small Large Small Small Large Large".split()],
        "DailyTasks": [{"Trigger": goal, "Rewards": rewards} for goal, rewards in tasks],
    }
