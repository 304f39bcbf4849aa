"""SIGKILL at random moments. The script prints the stored profile as it goes, which says what must have survived."""

import json
import os
import random
import signal
import subprocess
import threading
from collections import Counter

from rig import BUY_GEMS, LOAD, LOBBY, cheats, nodes, pointer, printed_profiles, require, stored_profile

PRINT = "print-profile\n"
FOR_EVER = "wait 1e6\n"
NEXT_HARBOUR = (cheats("SetGlobalLevel 1") + "wait 2\n" + cheats("AddCurrency Soft 1e9") + LOBBY +
                "tap ButtonMap\nwait 1\ntap Level2/WidgetButtonUnlock\nwait 1\n")

# What leads up to the danger, the danger, and the seconds after its start within which the kill falls.
SCENES = {
    "loading": ("", LOAD, 0.3),
    "upgrades": (LOAD + cheats("AddCurrency Soft 1e9"), ("autoplay 2\n" + PRINT) * 200, 0.1),
    "random play": (LOAD, ("monkey 2\n" + PRINT) * 200, 0.2),
    "purchases": (LOAD + LOBBY + "tap WidgetButtonShop\nwait 1\n", BUY_GEMS * 200, 0.05),
    "level change": (LOAD + NEXT_HARBOUR, "tap WidgetButtonGoToNewLevel\n" + (PRINT + "wait 0.1\n") * 20, 0.02),
}


def kill(rig, data, scene, chance):
    """Returns the last profile that the game said it had stored."""
    approach, danger, seconds = SCENES[scene]
    with subprocess.Popen(rig.command(data, chance.randrange(10**9)), text=True, start_new_session=True,
                          stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.STDOUT) as game:
        game.stdin.write(approach + PRINT + danger + FOR_EVER)
        game.stdin.close()
        output = ""
        for line in game.stdout:
            output += line
            if line == "}\n":
                break
        # The output is read meanwhile, or the game would always be killed while it waits to print.
        killer = threading.Timer(chance.uniform(0, seconds), os.killpg, [game.pid, signal.SIGKILL])
        killer.start()
        output += game.stdout.read()
        killer.join()
    require(game.returncode == -signal.SIGKILL, f"it ended by itself: {output[-2000:]}")
    return printed_profiles(output)[-1]


def upgrades(profile):
    return {path: value for path, value in nodes(profile["Main"])
            if str(path[-1]).endswith(("Level", "Unlocked", "GlobalLevelIndex")) and isinstance(value, int)
            and "DailyTasksData" not in path}


def require_nothing_lost(before, after):
    was, now = upgrades(before), upgrades(after)
    index = ("GlobalLevel", "GlobalLevelIndex")
    for path, value in was.items():
        starts_afresh = path[0] == "CurrentLevel" and now[index] > was[index]
        require(starts_afresh or now.get(path, 0) >= value, f"{pointer(path)} fell from {value} to {now.get(path)}")


def orders(data):
    """How many the store has taken money for, how many of those are unconfirmed, and how many the game has granted."""
    file = data / "store.json"
    ledger = json.loads(file.read_text()) if file.exists() else {"OrdersTaken": 0, "Orders": []}
    offers = stored_profile(data)["Common"]["Offers"]["Offers"]
    granted = sum(offer["Purchase"]["PurchasesAmount"] for name, offer in offers.items() if name.startswith("GemPack"))
    return ledger["OrdersTaken"], len(ledger["Orders"]), granted


def kill_in_a_row(rig, start, seed, count):
    """Each start finds what the last kill left, so the checks work on copies."""
    chance = random.Random(seed)
    data = rig.folder(like=start)
    figures = Counter()
    for scene in (list(SCENES) * count)[:count]:
        reported = kill(rig, data, scene, chance)
        paid, unconfirmed, granted = orders(rig.folder(like=data))
        twice = granted + unconfirmed - paid - figures["granted twice"]
        require(0 <= twice <= unconfirmed, f"{scene}: {paid} paid, {unconfirmed} unconfirmed, {granted} granted")

        restarted = rig.folder(like=data)
        rig.play(LOAD + "wait 16\n", restarted)
        require_nothing_lost(reported, stored_profile(restarted))
        require(orders(restarted) == (paid, 0, granted + unconfirmed), f"{scene}: an order was not delivered")
        figures.update({"kills": 1, "with an order open": min(unconfirmed, 1), "granted twice": twice})
    return figures + Counter(purchases=paid)


def run(rig):
    start = rig.saved_game("middle")
    rows, count = (rig.share_of(25), 20) if rig.long else (4, 5)
    cases = {f"seed {seed}": seed for seed in range(rig.seed, rig.seed + rows)}
    figures = sum(rig.each(cases, lambda seed: kill_in_a_row(rig, start, seed, count)).values(), Counter())
    return ", ".join(f"{number} {name}" for name, number in figures.items())
