"""Measures the game against its goals and prints them as a table; see docs/performance.md."""

import argparse
import os
import statistics
import tempfile
import time

from programs import FILL_LEVEL_3, LOBBY, Programs

REPEATS = 5
WIDEST_VIEW = "pinch 0.3\nwait 60\n"
DRAW_ONE_FRAME = "screenshot /dev/null\n"

# The steps that lead to each dialog from the lobby. The last one opens it.
DIALOGS = {
    "DialogRestaurant": ["tap WidgetButtonRestaurant"],
    "DialogWarehouseAndTransport": ["tap WidgetButtonWarehouse"],
    "DialogUpgradeProductionPoint": ["pinch 0.3", "drag 0.6,0.6 -0.2 0.2 1", "tap ProductionPoint_Salmon"],
    "DialogUpgradeManagers": ["tap WidgetButtonManagers"],
    "DialogUpgradeManager": ["tap WidgetButtonManagers", "tap DialogUpgradeManagers/WidgetManagerCard[0]"],
    "DialogRecipes": ["tap WidgetButtonRecipes"],
    "DialogTakeawayOrders": ["tap WidgetButtonOrders"],
    "DialogDailyTasks": ["tap WidgetButtonTasks"],
    "DialogSettings": ["tap WidgetButtonSettings"],
    "DialogShop": ["tap WidgetButtonShop"],
    "DialogPurchaseSucceed": [
        "tap WidgetButtonShop",
        "tap WidgetSimpleShopOfferView[0]/WidgetOfferButton",
        "tap StoreSheet/ButtonConfirm",
    ],
    "DialogLootBoxOpening": ["console OpenLootBox LootBox_Large_Level1"],
    "DialogAdOfferSoft": ["await WidgetAdOfferSoft 600", "tap WidgetAdOfferSoft"],
    "DialogGlobalLevelMap": ["console SetGlobalLevel 1", "tap ButtonMap"],
    "DialogNewGlobalLevel": [
        "console SetGlobalLevel 1",
        "console AddCurrency Soft 1e30",
        "tap ButtonMap",
        "tap Level2/WidgetButtonUnlock",
    ],
}


def report(what, value, limit, unit="", floor=None):
    """Prints a row. With a floor, the limit is a multiple of it."""
    amount = lambda number: f"{number:,.0f}{unit}" if number >= 100 else f"{number:.3g}{unit}"
    measured, goal = amount(value), amount(limit)
    if floor is not None:
        measured, goal = f"{measured}, {value / floor:.2f}x", f"{limit}x {amount(floor)}"
        limit *= floor
    verdict = "met" if value <= limit else f"**missed** by {amount(value - limit)}"
    print(f"| {what} | {measured} | {goal} | {verdict} |", flush=True)


def launch(programs):
    def seconds(start):
        with start() as window:
            return window.launch_seconds

    bare, game = zip(*[(seconds(programs.bare_window), seconds(programs.game_window)) for _ in range(REPEATS)])
    report("launch to a lobby that takes taps", statistics.median(game), 4, " s", floor=statistics.median(bare))


def window(programs):
    with programs.bare_window() as bare:
        floor = bare.peak_mib()
    with programs.game_window() as game:
        game.xdotool("mousemove --window %1 270 600 click --repeat 30 --delay 30 5")
        time.sleep(20)
        report("peak memory on a full level 3", game.peak_mib(), 2, " MiB", floor=floor)

        game.xdotool("windowunmap --sync")
        time.sleep(2)
        seconds, before = 10, game.cpu_seconds()
        time.sleep(seconds)
        report("minimised, share of a core", 100 * (game.cpu_seconds() - before) / seconds, 1, "%")
        report("lines printed on the console", len(game.quit().splitlines()), 0)


def update(programs):
    stats = programs.play("wait 60\nprint-stats\nwait 600\nprint-stats\n")[-1]
    report("update on a full level 3, median", stats["update_ms_p50"], 0.1, " ms")
    report("update, 99th percentile", stats["update_ms_p99"], 1, " ms")
    report("a save of that profile, median", stats["save_ms_p50"], 0.5, " ms")


def frame(programs):
    def pair():
        script = "pinch 0.3\nwait 0.5\nprint-stats\nwait 2\nprint-stats\n"
        stats = programs.play(script, "--draw")[-1]
        return stats["frame_ms_p50"], programs.bare_frame_ms(stats["triangles"])

    game, bare = map(statistics.median, zip(*[pair() for _ in range(3)]))
    report("a drawn frame of its widest view", game, 2, " ms", floor=bare)
    report("the same, for 30 frames a second", game, 1000 / 30, " ms")


def budget(programs):
    # Sweeps the widest view over the harbour, row by row.
    row = lambda way: [f"drag 0.5,0.55 {way * 0.2} 0 0.5\n"] * 6 + ["drag 0.5,0.55 0 -0.12 0.5\n"]
    moves = ["drag 0.3,0.4 0.5 0.4 0.5\n"] * 3 + (row(-1) + row(1)) * 3
    views = programs.play(WIDEST_VIEW + "".join(f"{move}wait 1\n{DRAW_ONE_FRAME}print-stats\n" for move in moves))
    report("draw calls in the fullest view", max(view["draw_calls"] for view in views), 130)
    report("of those, the world's", max(view["draw_calls"] - view["ui_draw_calls"] for view in views), 100)
    report("triangles in the fullest view", max(view["triangles"] for view in views), 80_000)


def dialogs(programs):
    def opening(name, then=""):
        *way, last = DIALOGS[name]
        before = "".join(f"{step}\nwait 1\n" for step in way)
        return programs.play(f"wait 1\n{before}print-stats\n{last}\nwait 1\nawait {name} 0\n{then}print-stats\n")[-1]

    # The runs do the same work, so the fastest is the one that the machine disturbed least.
    worst_frames = {name: min(opening(name)["update_ms_max"] for _ in range(REPEATS)) for name in DIALOGS}
    slowest = max(worst_frames, key=worst_frames.get)
    report(f"first opening of the slowest of {len(DIALOGS)} dialogs ({slowest})", worst_frames[slowest], 8, " ms")
    report("the interface's draw calls", max(opening(name, DRAW_ONE_FRAME)["ui_draw_calls"] for name in DIALOGS), 30)


def day(programs):
    # Every hour is alike: a restart, two level loads, play with purchases and dialogs, and idling.
    hour = (
        f"console RestartGame\nwait 1\n{LOBBY}console SetGlobalLevel 2\nwait 1\n{FILL_LEVEL_3}"
        "tap WidgetButtonRestaurant\nwait 1\ntap DialogRestaurant/WidgetButtonClose\nwait 1\n"
        + "".join(f"tap WidgetButton{name}\nwait 1\nback\nwait 1\n" for name in ("Managers", "Recipes", "Shop"))
        + "wait 1800\nprint-stats\nwait 600\nprint-stats\n"
    )
    report_growth("24 h, with a restart and two level loads in each", programs.play(hour * 24)[1::2])


def idle(programs):
    report_growth("24 h on one level", programs.play("wait 3000\nprint-stats\nwait 600\nprint-stats\n" * 24)[1::2])


def report_growth(what, hours):
    memory = [hour["rss_mib"] for hour in hours]
    course = f"{memory[0]} MiB then, {max(memory)} at most, {memory[-1]} at the end"
    report(f"{what}: memory's growth after the first hour ({course})", 100 * (max(memory) / memory[0] - 1), 5, "%")
    early, late = hours[: len(hours) // 2], hours[len(hours) // 2 :]
    for count in ("objects", "coroutines", "subscriptions"):
        most = lambda span: max(hour[count] for hour in span)
        report(f"{count}: most in the second half, against the first", most(late), 1.1, floor=most(early))
    best = lambda span: 1000 * min(hour["update_ms_p50"] for hour in span)
    report("median update in the last 6 h, against the first 6", best(hours[-6:]), 1.2, " µs", floor=best(hours[:6]))


def main():
    goals = {goal.__name__: goal for goal in (launch, window, update, frame, budget, dialogs, day, idle)}
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("binaries", help="the folder of a release build's programs")
    parser.add_argument("goals", nargs="*", metavar="GOAL", help=f"any of {', '.join(goals)}; all by default")
    options = parser.parse_args()
    if unknown := set(options.goals) - set(goals):
        parser.error(f"no such goal: {', '.join(unknown)}")

    load = os.getloadavg()[0]
    with tempfile.TemporaryDirectory() as scratch:
        programs = Programs(options.binaries, scratch)
        print("| what | measured | at most | |\n|---|---|---|---|")
        for name in options.goals or goals:
            goals[name](programs)
    print(f"\n{os.cpu_count()} cores; load {load:.1f} before and {os.getloadavg()[0]:.1f} after.")


if __name__ == "__main__":
    main()
